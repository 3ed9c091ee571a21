/*
 * Builds the ordered list of locale names for message lookup from LANGUAGE, LC_ALL, LC_MESSAGES
 * and LANG. The form without arguments reads those variables from the environment and passes them
 * to the form taking values, which does the parsing.
 */
#include "platform/locale_names.h"

#include <cstdlib>

namespace platform {
namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable becomes an empty string, so the value form cannot tell it apart from one
    // set to empty.
    return value ? value : "";
}

bool cLocale(const std::string& locale)
{
    // Any name starting with "C." counts as the C locale, so "C.UTF-8" adds nothing.
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

std::vector<std::string> preferredLocaleNames(const std::string& language, const std::string& all,
                                              const std::string& messages, const std::string& lang)
{
    // Takes the first non-empty value of LC_ALL, LC_MESSAGES and LANG, in that order.
    const std::string& locale = !all.empty() ? all : !messages.empty() ? messages : lang;
    std::vector<std::string> names;
    std::size_t start = 0;
    // The test is <= so the last piece after a colon is handled; "de::fr:" yields "de" and "fr"
    // with empty pieces skipped, and an empty LANGUAGE yields nothing.
    while (start <= language.size()) {
        std::size_t end = language.find(':', start);
        if (end == std::string::npos)
            end = language.size();
        if (end > start)
            names.push_back(language.substr(start, end - start));
        start = end + 1;
    }
    // The locale is appended even when it is already in the LANGUAGE list.
    if (!cLocale(locale))
        names.push_back(locale);
    return names;
}

std::vector<std::string> preferredLocaleNames()
{
    return preferredLocaleNames(variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}

}  // namespace platform
