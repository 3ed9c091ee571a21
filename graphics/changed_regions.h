#pragma once
// The parts of the picture a frame changed, as tiles of 32 x 32 pixels:
// any rectangle marks the tiles it touches, and the marked tiles read back
// as few rectangles. Only they are drawn, compared and presented.

#include "platform/window.h"

#include <cstdint>
#include <vector>

class ChangedRegions {
public:
    static constexpr int kTile = 32;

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
    // The marked tiles as rectangles, from the top: the runs of each row of
    // tiles, a run joined with the one above when they span the same
    // columns. One rectangle when every tile is marked.
    const std::vector<platform::Rect>& rects();

private:
    void addRun(int row, int first, int last);

    std::vector<std::uint8_t> tiles_;
    std::vector<platform::Rect> rects_;
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    int marked_ = 0;
    bool rectsKnown_ = false;
};
