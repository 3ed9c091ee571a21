/*
 * Keeps one byte per 8 x 8 tile, set by add and cleared by clear or reset, and turns the set tiles
 * on demand into a cached list of rectangles, one per run of marked tiles in a row of tiles.
 * rowStarts_ indexes that list by row of tiles, so rectsAcross can return only the rows a band of
 * the picture crosses; any add that marks something drops the cache, and rects rebuilds it.
 */
#include "graphics/changed_regions.h"

#include <algorithm>

void ChangedRegions::reset(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Rounds up so a partial tile at the edge still gets a column or row: a width of 20 gives 3
    // columns.
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    clear();
}

void ChangedRegions::clear()
{
    std::fill(tiles_.begin(), tiles_.end(), 0);
    marked_ = 0;
    rects_.clear();
    // An empty, known list with every row start at 0, so rectsAcross yields nothing until
    // something is marked.
    rowStarts_.assign(static_cast<std::size_t>(rows_) + 1, 0);
    rectsKnown_ = true;
}

void ChangedRegions::add(const platform::Rect& rect)
{
    const int left = std::max(rect.left, 0), top = std::max(rect.top, 0);
    const int right = std::min(rect.right, width_), bottom = std::min(rect.bottom, height_);
    if (left >= right || top >= bottom)
        return;
    rectsKnown_ = false;
    // The last tile is the one holding the last pixel inside, bottom - 1 or right - 1: left 5 and
    // right 17 mark columns 0 to 2.
    for (int row = top / kTile; row <= (bottom - 1) / kTile; ++row) {
        std::uint8_t* tile = tiles_.data() + static_cast<std::size_t>(row) * columns_;
        for (int column = left / kTile; column <= (right - 1) / kTile; ++column) {
            // Only tiles not yet set are counted, so a tile marked twice still counts once toward
            // whole.
            marked_ += tile[column] ? 0 : 1;
            tile[column] = 1;
        }
    }
}

void ChangedRegions::addWhole() { add({ 0, 0, width_, height_ }); }

const std::vector<platform::Rect>& ChangedRegions::rects()
{
    if (rectsKnown_)
        return rects_;
    rects_.clear();
    rowStarts_.assign(static_cast<std::size_t>(rows_) + 1, 0);
    rectsKnown_ = true;
    if (whole()) {
        rects_.push_back({ 0, 0, width_, height_ });
        // Row starts of 0, 1, 1, ... map every band of rows to the single rectangle.
        std::fill(rowStarts_.begin() + 1, rowStarts_.end(), 1);
        return rects_;
    }
    for (int row = 0; row < rows_; ++row) {
        rowStarts_[static_cast<std::size_t>(row)] = rects_.size();
        const std::uint8_t* tile = tiles_.data() + static_cast<std::size_t>(row) * columns_;
        const int top = row * kTile, bottom = std::min(top + kTile, height_);
        for (int column = 0; column < columns_;) {
            if (!tile[column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && tile[column])
                ++column;
            // The right edge is clamped because the last column may be a partial tile: with width
            // 20, a run over columns 1 and 2 gives left 8, right 20.
            rects_.push_back({ first * kTile, top, std::min(column * kTile, width_), bottom });
        }
    }
    rowStarts_.back() = rects_.size();
    return rects_;
}

std::span<const platform::Rect> ChangedRegions::rectsAcross(int top, int bottom)
{
    rects();
    if (whole())
        return { rects_.data(), 1 };
    const int first = std::clamp(top, 0, height_) / kTile;
    // Bottom is rounded up to a whole row of tiles and kept between first and rows_: top 10 and
    // bottom 17 give rows 1 and 2.
    const int last = std::clamp((bottom + kTile - 1) / kTile, first, rows_);
    if (first >= last)
        return {};
    const std::size_t from = rowStarts_[static_cast<std::size_t>(first)], to = rowStarts_[static_cast<std::size_t>(last)];
    return { rects_.data() + from, to - from };
}
