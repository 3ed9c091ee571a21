#pragma once
// The translations of a gettext .po file (UTF-8): each translated message's
// English text and its translation. The header, fuzzy and untranslated
// messages, messages with a context and plural forms are left out, so they
// stay English.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mkdata {

using Translations = std::map<std::string, std::string>;

struct PoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws PoError naming the line of anything that is not .po syntax.
Translations parsePo(std::string_view text);

// A text as a .po string literal, quoted and escaped.
std::string poQuoted(std::string_view text);

}  // namespace mkdata
