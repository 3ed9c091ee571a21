/*
 * Checks expandRow565 and expandRow555, which widen rows of 16-bit pixels to 32-bit opaque pixels,
 * over every possible input value.
 */
#include "platform/pixel_expand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Every 16-bit value, widened, against the channel arithmetic written out;
// row lengths that leave a tail after the vector steps.
TEST(PixelExpand, EverySixteenBitValueWidensToItsChannels)
{
    std::vector<std::uint16_t> all(65536);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::uint16_t>(i);
    // Copies a 5-bit channel's top three bits into the low bits: 31 gives 248|7 = 255, 16 gives
    // 128|4 = 132.
    const auto widen5 = [](unsigned v) { return (v << 3) | (v >> 2); };
    // 65531 is odd, so a vector step wider than one pixel leaves a tail to finish one pixel at a
    // time.
    for (int length : { 65536, 65531 }) {
        std::vector<std::uint32_t> wide565(all.size(), 0), wide555(all.size(), 0);
        platform::expandRow565(all.data(), wide565.data(), length);
        platform::expandRow555(all.data(), wide555.data(), length);
        for (int i = 0; i < length; ++i) {
            // The 6-bit green copies its top two bits: 63 gives 252|3 = 255.
            const unsigned g6 = (i >> 5) & 0x3F;
            const std::uint32_t expected565 = 0xFF000000u | widen5((i >> 11) & 0x1F) << 16 |
                                              ((g6 << 2) | (g6 >> 4)) << 8 | widen5(i & 0x1F);
            const std::uint32_t expected555 = 0xFF000000u | widen5((i >> 10) & 0x1F) << 16 |
                                              widen5((i >> 5) & 0x1F) << 8 | widen5(i & 0x1F);
            ASSERT_EQ(wide565[i], expected565) << "565 value " << i << " in a row of " << length;
            ASSERT_EQ(wide555[i], expected555) << "555 value " << i << " in a row of " << length;
        }
        // Only the 565 output is checked for writes past the row.
        for (std::size_t i = static_cast<std::size_t>(length); i < all.size(); ++i)
            ASSERT_EQ(wide565[i], 0u) << "nothing written past the row";
    }
}

}  // namespace
