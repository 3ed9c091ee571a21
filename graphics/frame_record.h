#pragma once
// One frame's drawing into the back buffer, kept as a list of operations
// instead of drawn at once. Compared with the last frame's list it gives
// the regions that changed: an operation of one list that the other lacks
// changes the pixels it can reach, and nothing else differs. The frame is
// then drawn only inside those regions, clipped, and only they are
// compared and presented; a frame equal to the last one draws nothing.
// Every drawing into a sprite ends in one of the kinds below, and the
// sprites drawn from carry the stamp of their last change, so equal
// operations draw equal pixels.

#include "graphics/changed_regions.h"
#include "graphics/sprite.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

struct DrawOp {
    enum class Kind : std::int32_t { Blit, Faded, Fill, Darken, Triangle, Line };
    Kind kind = Kind::Blit;
    Sprite* source = nullptr;
    std::uint64_t sourceStamp = 0;
    SpriteRect clip;        // the target's clip when it was drawn
    platform::Rect bounds;  // the pixels it can change, inside the clip
    std::array<std::int32_t, 16> values {};  // its arguments (floats by their bits)
    bool operator==(const DrawOp&) const = default;
};

class FrameRecord {
public:
    // From now on the target's drawing is kept, not done.
    void begin(Sprite* target);
    bool recording() const { return recording_; }
    bool records(const Sprite* target) const { return recording_ && target == target_; }
    void add(const DrawOp& op);
    // Ends the recording and draws the frame into the target: whole, or
    // only inside the regions that changed, which it returns (whole when
    // the frame was drawn whole).
    ChangedRegions& finish();
    // The regions the last finished frame was drawn in.
    ChangedRegions& regions() { return regions_; }
    // A sprite drawn from is about to change or go: what was kept of it is
    // drawn now, and the frame is drawn whole.
    void sourceChanged(const Sprite* sprite);
    // A sprite of the target's size into which each finished frame is also
    // drawn whole: the tests compare it with the target.
    void setWholeCopy(Sprite* copy) { wholeCopy_ = copy; }
    // Forgets the last frame (the target is gone): the next one is whole.
    void reset();

private:
    bool comparable() const;
    void markDifferences();
    void draw(Sprite& target, std::size_t from, const platform::Rect& area) const;
    void drawChanged(Sprite& target);

    std::vector<DrawOp> ops_, last_;
    // drawChanged's operations that paint all of their bounds, and the one
    // each changed rectangle starts from.
    std::vector<std::size_t> covers_, starts_;
    ChangedRegions regions_;
    Sprite* target_ = nullptr;
    Sprite* wholeCopy_ = nullptr;
    std::uint64_t targetStamp_ = 0;  // the target's stamp after the last frame was drawn
    std::size_t drawn_ = 0;          // the kept operations drawn already (sourceChanged)
    bool recording_ = false;
    bool lastKnown_ = false;  // the target shows last_
    bool whole_ = false;      // this frame is drawn whole
};

// The back buffer's frame record.
FrameRecord& frameRecord();

// Keeps the operation when the target's drawing is being recorded; false
// when it is not (the caller draws it then).
bool recordDraw(Sprite* target, DrawOp::Kind kind, Sprite* source, const platform::Rect& reach,
                std::initializer_list<std::int32_t> values);
// A float argument as the bits recordDraw keeps.
std::int32_t floatBits(float value);
float bitsFloat(std::int32_t bits);
