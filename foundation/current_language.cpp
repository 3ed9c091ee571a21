/*
 * Keeps the language in use as a pointer into kLanguages, with English at index 0. useLanguage
 * switches the data overlay and code page to a language only when its language.ini passes
 * textsAreSound, then empties the ini cache. The kept choice lives in the player settings.
 */
#include "foundation/current_language.h"

#include "foundation/game_texts.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "platform/code_page_text.h"
#include "platform/paths.h"

#include <algorithm>
#include <array>

namespace {

const Language* current = &kLanguages[0];

// The language's folder below data, which overlays it.
std::string overlayFolder(const Language& language) { return "lang\\" + std::string(language.code); }

// A language's texts are sound when its language.ini reads as text and
// has every text of the English one (read without the overlay).
bool textsAreSound(const std::string& languageIni)
{
    // A missing file would read as empty text in the ini layer, so it is checked on disk first.
    if (!platform::fileExistsOnDisk(languageIni) || !iniFileIsText(languageIni.c_str()))
        return false;
    std::vector<std::string> keys;
    for (const auto& [key, text] : iniReadSection(languageIni.c_str(), "game"))
        keys.push_back(key);
    // GAME_TEXTS_FILE is read through the overlay, which useLanguage has just cleared, so this is
    // the English list.
    for (const auto& [key, text] : iniReadSection(GAME_TEXTS_FILE, "game"))
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return false;
    // This also fails a file with no [game] keys when the English list is empty.
    return !keys.empty();
}

}  // namespace

const Language& currentLanguage() { return *current; }

std::string languageTextFolder(const Language& language) { return "data\\" + overlayFolder(language); }

const Language& useLanguage(const Language& wanted)
{
    // Resetting first means a failed switch leaves English rather than the previous language, and
    // the English texts are read without an overlay.
    current = &kLanguages[0];
    platform::setDataOverlay("");
    if (&wanted != &kLanguages[0]) {
        const std::string folder = languageTextFolder(wanted);
        if (textsAreSound(folder + "\\language.ini")) {
            current = &wanted;
            platform::setDataOverlay(overlayFolder(wanted));
        } else {
            GERR_REPORT_FILE("the texts of the language are missing or damaged, English is shown",
                             (folder + "\\language.ini").c_str());
        }
    }
    platform::setTextCodePage(current->codePage);
    // The texts cached under the English names are now stale.
    iniRelease();
    return *current;
}

const Language* keptLanguage() { return findLanguage(playerSettings().language); }

const Language& languageSetting(const std::vector<std::string>& localeNames)
{
    const Language* kept = keptLanguage();
    return kept ? *kept : chooseLanguage(localeNames);
}

bool keepLanguage(const Language& language)
{
    playerSettings().language = language.code;
    return writePlayerSettings(std::array { SettingKey::Language }) == SettingsWrite::written;
}
