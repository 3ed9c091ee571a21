#pragma once
// A word set in letter pictures that a screen owns: made once, freed with
// the screen, drawn at any size centred on a point.

class Sprite;

class WordImage {
public:
    WordImage() = default;
    ~WordImage();
    WordImage(const WordImage&) = delete;
    WordImage& operator=(const WordImage&) = delete;

    // Replaces the picture by one of the text (none for an empty text).
    void make(const char* text);
    int width() const;
    int height() const;
    // Stretched to width × height; nothing when either is 0.
    void drawCentred(Sprite* target, int centreX, int centreY, int drawnWidth, int drawnHeight) const;
    void drawCentred(Sprite* target, int centreX, int centreY) const
    {
        drawCentred(target, centreX, centreY, width(), height());
    }

private:
    Sprite* picture_ = nullptr;
};
