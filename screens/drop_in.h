#pragma once
// The drop-in of a dialog's controls: they wait 1000 pixels above their
// place and, once begun, come down each frame by t × 0.05 × v with
// v = (offset − 3) × (−1/6) kept within 0.01 to 35, so they fall fast and
// settle gently until the offset reaches 0.

class DropIn {
public:
    void reset();
    void begin() { begun_ = true; }
    void update(int ms);
    bool begun() const { return begun_; }
    bool inPlace() const { return offset_ == 0.0f; }
    // The controls' vertical offset as drawn.
    int offset() const;
    // How far down they have come, 0 to 1.
    float progress() const;

private:
    float offset_ = 0.0f;
    bool begun_ = false;
};
