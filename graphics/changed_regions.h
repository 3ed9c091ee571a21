#pragma once
// The parts of the picture a frame changed, as tiles of 8 x 8 pixels:
// any rectangle marks the tiles it touches, and the marked tiles read back
// as the runs of each row of tiles. Only they are drawn, compared and
// presented.

#include "platform/window.h"

#include <cstdint>
#include <span>
#include <vector>

class ChangedRegions {
public:
    static constexpr int kTile = 8;

    // A picture of that size with nothing marked.
    void reset(int width, int height);
    void clear();
    // Marks the tiles the rectangle touches (the part inside the picture).
    void add(const platform::Rect& rect);
    void addWhole();
    bool empty() const { return marked_ == 0; }
    bool whole() const { return marked_ == static_cast<int>(tiles_.size()); }
    int width() const { return width_; }
    int height() const { return height_; }
    // The marked tiles as rectangles, from the top and left: the runs of
    // each row of tiles. One rectangle when every tile is marked.
    const std::vector<platform::Rect>& rects();
    // The rectangles that lie in the rows of tiles reaching from top to
    // bottom (picture rows, bottom excluded).
    std::span<const platform::Rect> rectsAcross(int top, int bottom);

private:
    std::vector<std::uint8_t> tiles_;
    std::vector<platform::Rect> rects_;
    std::vector<std::size_t> rowStarts_;  // the first rectangle of each row of tiles, and the end
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    int marked_ = 0;
    bool rectsKnown_ = false;
};
