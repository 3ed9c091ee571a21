/*
 * Widens rows of 16-bit 565 or 555 pixels into opaque 32-bit pixels. One template serves both
 * formats, set by the red field's shift and the green field's width. With SSE2 the loop converts
 * eight pixels per pass, and expandPixel converts the rest, or the whole row without SSE2.
 */
#include "platform/pixel_expand.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// One pixel; red at redShift, green of greenBits above blue's five bits.
template <int RedShift, int GreenBits>
std::uint32_t expandPixel(std::uint16_t p)
{
    // greenMask is 0x3F for 565 and 0x1F for 555; in 555 the shifted red mask also drops bit 15.
    constexpr unsigned greenMask = (1u << GreenBits) - 1;
    const unsigned r = (p >> RedShift) & 0x1F, g = (p >> 5) & greenMask, b = p & 0x1F;
    const unsigned r8 = (r << 3) | (r >> 2), b8 = (b << 3) | (b >> 2);
    // For 6 bits this is g<<2 | g>>4, so 63 gives 252|3 = 255; for 5 bits it is g<<3 | g>>2, so 31
    // gives 248|7 = 255.
    const unsigned g8 = (g << (8 - GreenBits)) | (g >> (2 * GreenBits - 8));
    return 0xFF000000u | (r8 << 16) | (g8 << 8) | b8;
}

template <int RedShift, int GreenBits>
void expandRow(const std::uint16_t* source, std::uint32_t* target, int count)
{
    int i = 0;
#if defined(__SSE2__)
    // Eight pixels at a time: each channel widened in its own 16-bit lane,
    // then blue and green paired and interleaved with alpha and red.
    const __m128i five = _mm_set1_epi16(0x1F), green = _mm_set1_epi16((1 << GreenBits) - 1);
    // Putting 0xFF in each lane's high byte makes the OR with red give 0xFF00|r8 per pixel.
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(0xFF00));
    // The condition i+8 <= count skips vector work for counts below 8, and unaligned loads and
    // stores mean rows need no alignment.
    for (; i + 8 <= count; i += 8) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        __m128i r = _mm_and_si128(_mm_srli_epi16(p, RedShift), five);
        __m128i g = _mm_and_si128(_mm_srli_epi16(p, 5), green);
        __m128i b = _mm_and_si128(p, five);
        r = _mm_or_si128(_mm_slli_epi16(r, 3), _mm_srli_epi16(r, 2));
        b = _mm_or_si128(_mm_slli_epi16(b, 3), _mm_srli_epi16(b, 2));
        g = _mm_or_si128(_mm_slli_epi16(g, 8 - GreenBits), _mm_srli_epi16(g, 2 * GreenBits - 8));
        // Each lane becomes g8<<8 | b8; on little-endian, interleaving it with alphaRed forms
        // 0xFFRRGGBB, with unpacklo taking pixels 0 to 3 and unpackhi pixels 4 to 7.
        const __m128i greenBlue = _mm_or_si128(b, _mm_slli_epi16(g, 8));
        const __m128i alphaRed = _mm_or_si128(r, alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_unpacklo_epi16(greenBlue, alphaRed));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i + 4), _mm_unpackhi_epi16(greenBlue, alphaRed));
    }
#endif
    // A count of zero or less writes nothing.
    for (; i < count; ++i)
        target[i] = expandPixel<RedShift, GreenBits>(source[i]);
}

}  // namespace

void expandRow565(const std::uint16_t* source, std::uint32_t* target, int count)
{
    expandRow<11, 6>(source, target, count);
}

void expandRow555(const std::uint16_t* source, std::uint32_t* target, int count)
{
    expandRow<10, 5>(source, target, count);
}

}  // namespace platform
