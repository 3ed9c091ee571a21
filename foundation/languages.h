#pragma once
// The languages the game's texts are translated into. English is the
// source of every text and the fallback for anything a translation lacks.
// Each language's texts are stored in one single-byte Windows code page,
// whose fonts and letter pictures the data build makes.

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct Language {
    std::string_view code;         // as gettext names it: "de", "pt_BR"
    std::string_view ownName;      // the language's name for itself, in its code page (words parted by
                                   // the fonts' word space, code 160)
    std::string_view englishName;  // shown where the own name cannot be drawn
    int codePage;                  // 1250, 1251 or 1252
};

inline constexpr std::array<Language, 9> kLanguages = { {
    { "en", "English", "English", 1252 },
    { "de", "Deutsch", "German", 1252 },
    { "fr", "Fran\xE7" "ais", "French", 1252 },
    { "es", "Espa\xF1" "ol", "Spanish", 1252 },
    { "it", "Italiano", "Italian", 1252 },
    { "pt_BR", "Portugu\xEAs\xA0(BR)", "Portuguese", 1252 },
    { "nl", "Nederlands", "Dutch", 1252 },
    { "pl", "Polski", "Polish", 1250 },
    { "ru", "\xD0\xF3\xF1\xF1\xEA\xE8\xE9", "Russian", 1251 },
} };

inline constexpr int kEnglishCodePage = 1252;

// The language of a code ("de"), nullptr for none the game has.
const Language* findLanguage(std::string_view code);

// The game's language for a list of locale names in order of preference
// ("de_AT.UTF-8", "pt", "C"): the first whose language and territory the
// game has, else the first whose language it has (pt gives pt_BR);
// English when none matches.
const Language& chooseLanguage(const std::vector<std::string>& localeNames);

// The code pages of the languages, each once, the Western one first.
std::vector<int> gameCodePages();

// A font of a code page: "DATA\fonts\cp1251\fontmenu.tga"; the Western
// code page's fonts keep their place in "DATA\fonts".
std::string fontFileName(std::string_view file, int codePage);

// The letter picture of a character: "data\letters\A.tga" for ASCII (one
// for every code page), "data\letters\cp1251\xC0.tga" above it.
std::string letterPictureName(unsigned char c, int codePage);

// The name a language gives itself when the fonts of a code page can draw
// it, else its English name.
std::string_view shownName(const Language& language, int codePage);
