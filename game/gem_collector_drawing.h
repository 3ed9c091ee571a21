#pragma once
// The gem collector at the top of the board: its empty slots and the gems
// put in them.

class Scorer;
struct PlayMode;
class Sprite;

class GemCollectorDrawing {
public:
    // Loads the slot and gem pictures.
    GemCollectorDrawing();
    // Nothing in a mode without scoring, which has no collector.
    void draw(Sprite* target, const Scorer& scorer, const PlayMode& mode) const;

private:
    Sprite* slot_;
    Sprite* gem_;
};
