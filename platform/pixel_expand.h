#pragma once
// 16-bit pixels (565 or 555) to 32-bit 0xFFRRGGBB, each channel widened by
// repeating its top bits (31 -> 255, 0 -> 0), as the window shows them.

#include <cstdint>

namespace platform {

void expandRow565(const std::uint16_t* source, std::uint32_t* target, int count);
void expandRow555(const std::uint16_t* source, std::uint32_t* target, int count);

}  // namespace platform
