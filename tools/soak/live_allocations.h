#pragma once
// Counts the blocks and bytes the program's operator new holds: the soak
// links a replacement of the global operator new and delete that keeps
// these figures.

#include <cstddef>

struct LiveAllocations {
    std::size_t blocks = 0;
    std::size_t bytes = 0;
};

LiveAllocations liveAllocations();
