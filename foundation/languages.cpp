/*
 * Maps locale names and language codes onto the fixed table kLanguages, and builds each code
 * page's font and letter-picture paths. chooseLanguage normalises each locale name with
 * localeLanguage, tries an exact code through findLanguage, then tries a match on the part before
 * '_'.
 */
#include "foundation/languages.h"

#include <algorithm>

namespace {

// "de_AT.UTF-8@euro" -> "de_AT"; "de-AT" as "de_AT".
std::string localeLanguage(std::string name)
{
    // When neither '.' nor '@' is present, find_first_of gives npos and substr keeps the whole
    // name.
    name = name.substr(0, name.find_first_of(".@"));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

std::string_view languagePart(std::string_view code) { return code.substr(0, code.find('_')); }

}  // namespace

const Language* findLanguage(std::string_view code)
{
    for (const Language& language : kLanguages)
        if (language.code == code)
            return &language;
    return nullptr;
}

const Language& chooseLanguage(const std::vector<std::string>& localeNames)
{
    for (const std::string& name : localeNames) {
        const std::string wanted = localeLanguage(name);
        if (const Language* exact = findLanguage(wanted))
            return *exact;
        // This second chance comes for the same locale before the next one is tried. "pt" has no
        // exact row, but its part "pt" matches that of "pt_BR".
        for (const Language& language : kLanguages)
            if (languagePart(language.code) == languagePart(wanted))
                return language;
    }
    return kLanguages[0];
}

std::vector<int> gameCodePages()
{
    std::vector<int> codePages;
    for (const Language& language : kLanguages)
        if (std::find(codePages.begin(), codePages.end(), language.codePage) == codePages.end())
            codePages.push_back(language.codePage);
    return codePages;
}

std::string fontFileName(std::string_view file, int codePage)
{
    const std::string folder = codePage == kEnglishCodePage ? "" : "cp" + std::to_string(codePage) + "\\";
    return "DATA\\fonts\\" + folder + std::string(file);
}

std::string letterPictureName(unsigned char c, int codePage)
{
    if (c < 128)
        return std::string("data\\letters\\") + static_cast<char>(c) + ".tga";
    constexpr const char* kHex = "0123456789ABCDEF";
    // For 0xC0, c >> 4 is 12 ('C') and c & 15 is 0 ('0'), so code page 1251 gives
    // "data\letters\cp1251\xC0.tga".
    return "data\\letters\\cp" + std::to_string(codePage) + "\\x" + kHex[c >> 4] + kHex[c & 15] + ".tga";
}

std::string_view shownName(const Language& language, int codePage)
{
    const bool ascii = std::all_of(language.ownName.begin(), language.ownName.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 128; });
    return ascii || language.codePage == codePage ? language.ownName : language.englishName;
}
