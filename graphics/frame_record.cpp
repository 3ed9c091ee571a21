#include "graphics/frame_record.h"

#include "graphics/rotate.h"

#include <algorithm>
#include <bit>

namespace {

// Earlier operations of the last frame searched for one of this frame:
// enough to step over a few that came or went.
constexpr std::size_t kLookAhead = 32;

bool meets(const platform::Rect& a, const platform::Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

SpriteRect clipWithin(const SpriteRect& clip, const platform::Rect& area)
{
    return { static_cast<std::int16_t>(std::max<int>(clip.left, area.left)),
             static_cast<std::int16_t>(std::max<int>(clip.top, area.top)),
             static_cast<std::int16_t>(std::min<int>(clip.right, area.right)),
             static_cast<std::int16_t>(std::min<int>(clip.bottom, area.bottom)) };
}

bool contains(const platform::Rect& outer, const platform::Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right && outer.bottom >= inner.bottom;
}

bool solidFill(const DrawOp& op)
{
    const auto alpha = static_cast<std::uint32_t>(op.values[4]) >> 24;
    return op.kind == DrawOp::Kind::Fill && (alpha == 0 || alpha >= 240);
}

// A solid fill of the whole target: what was beneath it no longer counts.
bool coversWhole(const DrawOp& op, const Sprite& target)
{
    return solidFill(op) && contains(op.bounds, { 0, 0, target.nWidth, target.nHeight });
}

// The operation writes every pixel of its bounds whatever was there: a
// solid fill, or a plain copy of a part of a sprite's pixels (no alpha,
// no adding, no colour key).
bool paintsAll(const DrawOp& op)
{
    if (op.kind != DrawOp::Kind::Blit)
        return solidFill(op);
    const Sprite* s = op.source;
    const auto& v = op.values;
    return v[9] == 0 && s && !s->bMask && (s->pPixels || s->lpSurface) && v[4] >= 0 && v[5] >= 0 &&
           v[4] + v[6] <= s->nWidth && v[5] + v[7] <= s->nHeight;
}

void drawOp(Sprite& target, const DrawOp& op)
{
    const auto& v = op.values;
    switch (op.kind) {
    case DrawOp::Kind::Blit:
        spriteBlit(&target, v[0], v[1], v[2], v[3], op.source, v[4], v[5], v[6], v[7], v[8],
                   static_cast<std::uint32_t>(v[9]));
        break;
    case DrawOp::Kind::Faded: target.DrawFaded(v[0], v[1], op.source, v[2], v[3]); break;
    case DrawOp::Kind::Fill: target.FillRect(v[0], v[1], v[2], v[3], static_cast<std::uint32_t>(v[4])); break;
    case DrawOp::Kind::Darken: target.Darken(v[0], v[1], v[2], v[3], v[4]); break;
    case DrawOp::Kind::Triangle:
        DrawTriangle(&target, static_cast<std::uint32_t>(v[0]), static_cast<std::uint32_t>(v[1]), op.source, v[2], v[3],
                     v[4], v[5], v[6], v[7], bitsFloat(v[8]), bitsFloat(v[9]), bitsFloat(v[10]), bitsFloat(v[11]),
                     bitsFloat(v[12]), bitsFloat(v[13]), v[14]);
        break;
    case DrawOp::Kind::Line: target.Line(v[0], v[1], v[2], v[3], v[4]); break;
    }
}

}  // namespace

FrameRecord& frameRecord()
{
    // Never destroyed: sprites that outlive it at the program's end still ask it.
    static auto* record = new FrameRecord;
    return *record;
}

void frameSourceChanged(const Sprite* sprite) { frameRecord().sourceChanged(sprite); }

std::int32_t floatBits(float value) { return std::bit_cast<std::int32_t>(value); }
float bitsFloat(std::int32_t bits) { return std::bit_cast<float>(bits); }

bool recordDraw(Sprite* target, DrawOp::Kind kind, Sprite* source, const platform::Rect& reach,
                std::initializer_list<std::int32_t> values)
{
    FrameRecord& record = frameRecord();
    if (!record.records(target))
        return false;
    DrawOp op { kind, source, source ? source->changeStamp : 0, target->rcClip, {}, {} };
    if (source)
        source->drawnInFrame = Sprite::recordingFrame;
    op.bounds = { std::max({ reach.left, int(op.clip.left), 0 }), std::max({ reach.top, int(op.clip.top), 0 }),
                  std::min({ reach.right, int(op.clip.right), int(target->nWidth) }),
                  std::min({ reach.bottom, int(op.clip.bottom), target->storedRows() }) };
    // Nothing to draw: nothing to keep.
    if (op.bounds.left >= op.bounds.right || op.bounds.top >= op.bounds.bottom)
        return true;
    std::copy_n(values.begin(), std::min(values.size(), op.values.size()), op.values.begin());
    record.add(op);
    return true;
}

void FrameRecord::begin(Sprite* target)
{
    if (target != target_ || !target || regions_.width() != target->nWidth || regions_.height() != target->nHeight) {
        reset();
        target_ = target;
        if (target)
            regions_.reset(target->nWidth, target->nHeight);
    }
    ops_.clear();
    drawn_ = 0;
    whole_ = false;
    recording_ = target != nullptr;
    static std::uint64_t frames = 0;
    Sprite::recordingFrame = recording_ ? ++frames : 0;
}

void FrameRecord::add(const DrawOp& op)
{
    // A line ignores the clip, and a sprite drawn onto itself reads what
    // this frame has not drawn yet: either is drawn whole.
    if (op.kind == DrawOp::Kind::Line || op.source == target_)
        whole_ = true;
    ops_.push_back(op);
}

void FrameRecord::sourceChanged(const Sprite* sprite)
{
    if (sprite == target_) {
        reset();
        return;
    }
    if (!recording_ || std::none_of(ops_.begin() + static_cast<std::ptrdiff_t>(drawn_), ops_.end(),
                                    [&](const DrawOp& op) { return op.source == sprite; }))
        return;
    recording_ = false;
    draw(*target_, drawn_, { 0, 0, target_->nWidth, target_->nHeight });
    if (wholeCopy_)
        draw(*wholeCopy_, drawn_, { 0, 0, wholeCopy_->nWidth, wholeCopy_->nHeight });
    recording_ = true;
    drawn_ = ops_.size();
    whole_ = true;
}

// The last frame's result is in the target, untouched since, and this
// frame begins by covering all of it: outside the operations that differ
// both lists then draw the same pixels.
bool FrameRecord::comparable() const
{
    return lastKnown_ && !whole_ && target_->changeStamp == targetStamp_ && !ops_.empty() &&
           coversWhole(ops_.front(), *target_);
}

ChangedRegions& FrameRecord::finish()
{
    recording_ = false;
    Sprite::recordingFrame = 0;
    regions_.clear();
    if (!target_)
        return regions_;
    if (comparable())
        markDifferences();
    else
        regions_.addWhole();
    drawChanged(*target_);
    if (wholeCopy_)
        draw(*wholeCopy_, drawn_, { 0, 0, wholeCopy_->nWidth, wholeCopy_->nHeight });
    targetStamp_ = target_->changeStamp;
    std::swap(ops_, last_);
    lastKnown_ = true;
    return regions_;
}

// The operations of each list that the other lacks mark their pixels: a
// common beginning and end are skipped, and between them each operation
// of this frame is looked for a little further on in the last one.
void FrameRecord::markDifferences()
{
    const std::size_t n = ops_.size(), m = last_.size();
    std::size_t first = 0;
    while (first < n && first < m && ops_[first] == last_[first])
        ++first;
    std::size_t end = n, lastEnd = m;
    while (end > first && lastEnd > first && ops_[end - 1] == last_[lastEnd - 1])
        --end, --lastEnd;
    std::size_t p = first;
    for (std::size_t i = first; i < end; ++i) {
        const std::size_t limit = std::min(lastEnd, p + kLookAhead);
        const auto found = std::find(last_.begin() + static_cast<std::ptrdiff_t>(p),
                                     last_.begin() + static_cast<std::ptrdiff_t>(limit), ops_[i]);
        const auto q = static_cast<std::size_t>(found - last_.begin());
        if (q == limit) {
            regions_.add(ops_[i].bounds);
            continue;
        }
        for (; p < q; ++p)
            regions_.add(last_[p].bounds);
        p = q + 1;
    }
    for (; p < lastEnd; ++p)
        regions_.add(last_[p].bounds);
}

void FrameRecord::draw(Sprite& target, std::size_t from, const platform::Rect& area) const
{
    const SpriteRect clip = target.rcClip;
    for (std::size_t i = from; i < ops_.size(); ++i) {
        const DrawOp& op = ops_[i];
        if (!meets(op.bounds, area))
            continue;
        target.rcClip = clipWithin(op.clip, area);
        drawOp(target, op);
    }
    target.rcClip = clip;
}

// Each operation into the changed rectangles it meets, in order; a
// rectangle starts at the last operation that paints all of it.
void FrameRecord::drawChanged(Sprite& target)
{
    const std::vector<platform::Rect>& areas = regions_.rects();
    covers_.clear();
    for (std::size_t i = drawn_; i < ops_.size(); ++i)
        if (paintsAll(ops_[i]))
            covers_.push_back(i);
    starts_.assign(areas.size(), drawn_);
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (auto c = covers_.rbegin(); c != covers_.rend(); ++c)
            if (contains(ops_[*c].bounds, areas[a])) {
                starts_[a] = *c;
                break;
            }
    const SpriteRect clip = target.rcClip;
    for (std::size_t i = drawn_; i < ops_.size(); ++i) {
        const DrawOp& op = ops_[i];
        for (const platform::Rect& area : regions_.rectsAcross(op.bounds.top, op.bounds.bottom)) {
            if (i < starts_[static_cast<std::size_t>(&area - areas.data())] || !meets(op.bounds, area))
                continue;
            target.rcClip = clipWithin(op.clip, area);
            drawOp(target, op);
        }
    }
    target.rcClip = clip;
}

void FrameRecord::reset()
{
    ops_.clear();
    last_.clear();
    target_ = nullptr;
    recording_ = false;
    Sprite::recordingFrame = 0;
    lastKnown_ = false;
    drawn_ = 0;
}
