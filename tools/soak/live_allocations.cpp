// The global operator new and delete, counting what is live. Each block
// carries its size in a header of one maximal alignment, so that the
// pointer handed out keeps the alignment malloc gives. The array, nothrow
// and sized forms of the standard library call these two.
#include "live_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);

std::atomic<std::size_t> blocks { 0 }, bytes { 0 };

}  // namespace

LiveAllocations liveAllocations() { return { blocks.load(), bytes.load() }; }

void* operator new(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    ++blocks;
    bytes += size;
    return block + kHeader;
}

void operator delete(void* pointer) noexcept
{
    if (!pointer)
        return;
    auto* block = static_cast<unsigned char*>(pointer) - kHeader;
    --blocks;
    bytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }
