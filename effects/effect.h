#pragma once
// Effects: small objects that move over the board or a menu without being
// part of it, each with a position, a lifetime and its own update and draw.
// Motion is in screen pixels and milliseconds; y grows downward.

class EffectList;
class Sprite;

class Effect {
public:
    Effect() = default;
    virtual ~Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    // Advances by ms; true when the effect has finished.
    virtual bool Update(int ms);
    // The sprite centred on (x, y), its frames played once over the lifetime.
    virtual void Draw(Sprite* target);

    Effect* next = nullptr;
    Effect* prev = nullptr;
    EffectList* list = nullptr;
    Sprite* sprite = nullptr;  // not owned; may be empty
    int bDone = 0;
    int bBounded = 0;  // lives until it leaves the screen area (particles)
    int elapsed = 0;   // ms; negative while it waits to start
    int lifetime = 0;  // ms
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;  // pixels per ms

protected:
    // elapsed x 1000 / lifetime: the frame number that plays the sprite's
    // strip once over the lifetime.
    int lifeFrame() const;
};

// The nearest whole pixel.
int roundToPixel(float value);
// A sprite that has pixels to draw.
bool hasPicture(const Sprite* sprite);
// Half a sprite's width and height (truncated), 0 for none.
int halfWidth(const Sprite* sprite);
int halfHeight(const Sprite* sprite);
