#pragma once
// The language the game shows: the player's setting (Language=de in the
// settings file, foundation/player_settings.h) once the player chooses one
// in the options; without it the environment's locale decides. The language's texts, "data\lang\CODE\language.ini" and
// its menu layouts, are read in place of the English ones through the path
// layer's data overlay; the fonts and letter pictures are those of its code
// page. The options change it at once (they make every screen anew).

#include "foundation/languages.h"

#include <string>
#include <vector>

// The language in use (English until one is used).
const Language& currentLanguage();

// Uses a language for the texts read from now on. A language other than
// English whose texts are missing or damaged gives English, with one line
// in gerr.log. Returns the language used.
const Language& useLanguage(const Language& wanted);

// The language the setting names, nullptr when it names none the game has.
const Language* keptLanguage();

// The language the setting names, else the one the locale names choose.
const Language& languageSetting(const std::vector<std::string>& localeNames);

// The choice becomes the setting, kept in the settings file at once; true
// when the whole file is in place, false when it was not written (or is no
// text, and left as it is): the choice still holds for this run.
[[nodiscard]] bool keepLanguage(const Language& language);

// "data\lang\CODE": the folder of a language's texts.
std::string languageTextFolder(const Language& language);
