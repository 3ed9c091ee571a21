#pragma once
// Sparks that circle a picture: one spark a frame on a circle around its
// centre, the angle advancing 0.2 radian each frame.

class CirclingSparks {
public:
    void start(int centreX, int centreY, int radius);
    // Spawns this frame's spark and moves the angle on.
    void spawn();

private:
    int centreX_ = 0, centreY_ = 0, radius_ = 0;
    float angle_ = 0.0f;
};
