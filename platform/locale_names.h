#pragma once
// The locale names the environment prefers for messages: the colon-
// separated LANGUAGE list, then the locale, the first set of LC_ALL,
// LC_MESSAGES and LANG unless it is "C", "C.UTF-8" or "POSIX". Unlike
// gettext, which ignores LANGUAGE under the C locale (whose character set
// could not show the texts), the game draws its own letters: so
// "LANGUAGE=pl giftfall" speaks Polish in a C.UTF-8 session too.

#include <string>
#include <vector>

namespace platform {

// Names in order of preference ("de_DE.UTF-8", "pt_BR"); empty under the
// C locale.
std::vector<std::string> preferredLocaleNames();

// The same from given values (empty for unset), for the tests.
std::vector<std::string> preferredLocaleNames(const std::string& language, const std::string& all,
                                              const std::string& messages, const std::string& lang);

}  // namespace platform
