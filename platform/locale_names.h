#pragma once
// The locale names the environment prefers for messages, read as gettext
// reads them: the locale is the first set of LC_ALL, LC_MESSAGES and LANG;
// unless it is "C" or "POSIX" (or unset), the colon-separated LANGUAGE
// list comes before it.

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
