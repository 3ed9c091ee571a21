#include "platform/shown_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace platform {
namespace {

// Whole chunks compare with a size known here: a few vector instructions.
bool sameChunk(const std::uint16_t* a, const std::uint16_t* b, int count)
{
    if (count == ShownPicture::kChunk)
        return std::memcmp(a, b, sizeof *a * ShownPicture::kChunk) == 0;
    return std::memcmp(a, b, static_cast<std::size_t>(count) * sizeof *a) == 0;
}

const std::uint16_t* pixelRow(const void* pixels, int pitch, int y)
{
    return reinterpret_cast<const std::uint16_t*>(static_cast<const unsigned char*>(pixels) + std::ptrdiff_t(y) * pitch);
}

}  // namespace

void ShownPicture::reset(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    rows_.assign(static_cast<std::size_t>(width_) * height_, 0);
    runs_.clear();
    known_ = false;
}

const std::vector<ChangedRun>& ShownPicture::takeFrame(const void* pixels, int pitch)
{
    runs_.clear();
    for (int y = 0; y < height_; ++y)
        takeRow(y, pixelRow(pixels, pitch, y));
    known_ = true;
    return runs_;
}

const std::vector<ChangedRun>& ShownPicture::takeRegions(const std::vector<Rect>& regions)
{
    known_ = false;
    runs_.clear();
    // Regions of the same rows (as a row of tiles gives them) row by row.
    for (auto group = regions.begin(); group != regions.end();) {
        const auto end = std::find_if(group, regions.end(), [&](const Rect& r) {
            return r.top != group->top || r.bottom != group->bottom;
        });
        for (int y = std::max(group->top, 0); y < std::min(group->bottom, height_); ++y)
            for (auto region = group; region != end; ++region) {
                const int from = std::clamp(region->left, 0, width_), to = std::clamp(region->right, from, width_);
                if (from < to)
                    runs_.push_back({ y, from, to - from });
            }
        group = end;
    }
    const auto byRow = [](const ChangedRun& a, const ChangedRun& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    if (!std::is_sorted(runs_.begin(), runs_.end(), byRow))
        std::sort(runs_.begin(), runs_.end(), byRow);
    return runs_;
}

// Compares the row chunk by chunk; a changed chunk is kept and joins the
// run of the chunk before it when that one changed too.
void ShownPicture::takeRow(int y, const std::uint16_t* row)
{
    std::uint16_t* kept = rows_.data() + static_cast<std::size_t>(y) * width_;
    bool inRun = false;
    for (int x = 0; x < width_; x += kChunk) {
        const int count = std::min(kChunk, width_ - x);
        if (known_ && sameChunk(kept + x, row + x, count)) {
            inRun = false;
            continue;
        }
        std::memcpy(kept + x, row + x, static_cast<std::size_t>(count) * sizeof *row);
        if (inRun)
            runs_.back().count += count;
        else
            runs_.push_back({ y, x, count });
        inRun = true;
    }
}

}  // namespace platform
