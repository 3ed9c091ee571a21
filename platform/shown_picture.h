#pragma once
// The picture last shown in the window, kept to find what a new frame
// changes: only the changed runs of each row are widened and sent on, and
// a frame that changes nothing is not presented again.

#include "platform/window.h"

#include <cstdint>
#include <vector>

namespace platform {

// Pixels x .. x + count - 1 of row y differ from what was shown.
struct ChangedRun {
    int y = 0, x = 0, count = 0;
};

class ShownPicture {
public:
    // Pixels are compared in chunks of this many.
    static constexpr int kChunk = 16;

    // Forgets what was shown: the next frame counts as changed whole.
    void reset(int width, int height);
    // Compares a frame of 16-bit pixels (rows pitch bytes apart) with the one
    // shown, takes it as shown and gives the runs that differ, row by row
    // from the top, in whole chunks (the last one of a row may be shorter).
    const std::vector<ChangedRun>& takeFrame(const void* pixels, int pitch);
    // A frame that changed inside the regions alone: their rows are the
    // runs, row by row from the top, without comparing (the regions hold
    // little more than what changed, and reading the kept picture there
    // costs more than sending them). The kept picture is then out of
    // date: the next takeFrame counts as changed whole.
    const std::vector<ChangedRun>& takeRegions(const std::vector<Rect>& regions);

private:
    void takeRow(int y, const std::uint16_t* row);

    std::vector<std::uint16_t> rows_;
    std::vector<ChangedRun> runs_;
    int width_ = 0, height_ = 0;
    bool known_ = false;
};

}  // namespace platform
