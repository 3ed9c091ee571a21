/*
 * Compares names with only ASCII A to Z folded to lower case, so every other byte, UTF-8 ones
 * included, must match exactly; foldedText folds the same way, so its keys agree with both
 * comparisons.
 */
#include "platform/text_compare.h"

namespace {

constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool sameTextIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

bool sameTextIgnoringCase(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    // The loop stops at the first terminator, and the last test makes a proper prefix, as "ab"
    // against "abc", unequal.
    for (; *a && *b; ++a, ++b)
        if (lowerAscii(*a) != lowerAscii(*b))
            return false;
    return *a == *b;
}

std::string foldedText(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        c = lowerAscii(c);
    return folded;
}
