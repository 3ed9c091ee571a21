#pragma once
// Names of files, sections, controls and sounds compare without regard to
// ASCII case.

#include <string>
#include <string_view>

bool sameTextIgnoringCase(std::string_view a, std::string_view b);

// The same for C strings (without measuring them first: lookups compare
// many names that differ early); a missing text equals only another
// missing one.
bool sameTextIgnoringCase(const char* a, const char* b);

// The text in ASCII lower case: a key under which names that compare equal
// above are one (for hash lookups).
std::string foldedText(std::string_view text);
