// The player's language: chosen from the locale names as gettext would,
// its texts read over the English ones, English with one line in gerr.log
// when its texts are missing or damaged, and the choice kept in game.ini.
#include "foundation/current_language.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "platform/locale_names.h"
#include "platform/paths.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// As gettext reads them, but LANGUAGE also counts under the C locale.
TEST(Languages, LocaleNamesComeFromLanguageThenTheLocale)
{
    // Each case gives LANGUAGE, LC_ALL, LC_MESSAGES and LANG, then the names expected, in order.
    struct Case {
        const char *language, *all, *messages, *lang;
        std::vector<std::string> names;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG. LANGUAGE's colon list comes first, with
    // empty entries dropped. The locale's own name follows unless it is C, C.UTF-8 or POSIX, which
    // add nothing. So with LANGUAGE empty, those give no names at all.
    const Case cases[] = {
        {"", "", "", "de_DE.UTF-8", {"de_DE.UTF-8"}},
        {"", "", "ru_RU.UTF-8", "de_DE.UTF-8", {"ru_RU.UTF-8"}},
        {"", "pl_PL.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", {"pl_PL.UTF-8"}},
        {"nl:fr", "", "", "de_DE.UTF-8", {"nl", "fr", "de_DE.UTF-8"}},
        {"nl::fr:", "", "", "de_DE", {"nl", "fr", "de_DE"}},
        {"nl:fr", "C", "", "de_DE.UTF-8", {"nl", "fr"}},  // the C locale itself names no language
        {"pl", "", "", "C.UTF-8", {"pl"}},
        {"nl", "", "", "", {"nl"}},
        {"", "POSIX", "", "", {}},
        {"", "", "", "C.UTF-8", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "|" + c.all + "|" + c.messages + "|" + c.lang);
        EXPECT_EQ(platform::preferredLocaleNames(c.language, c.all, c.messages, c.lang), c.names);
    }
}

TEST(Languages, TheFirstLocaleTheGameHasIsChosen)
{
    struct Case {
        std::vector<std::string> names;
        const char* chosen;
    };
    // The first name whose language the game has wins. de_AT@euro is German by its language part,
    // and every Portuguese gives pt_BR. In sv, ru, de, Swedish is passed over for ru. en before de
    // gives en, "pl-PL" with a hyphen gives pl, and no known name gives en.
    const Case cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"de_AT@euro"}, "de"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt_PT.UTF-8"}, "pt_BR"},  // the game's only Portuguese
        {{"pt"}, "pt_BR"},
        {{"sv_SE.UTF-8", "ru_RU.KOI8-R", "de"}, "ru"},
        {{"en_GB.UTF-8", "de_DE.UTF-8"}, "en"},
        {{"pl-PL"}, "pl"},
        {{"sv_SE.UTF-8"}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(chooseLanguage(c.names).code, c.chosen);
    }
}

// The translations the build stages are those of the game's languages.
TEST(Languages, LinguasListsEveryLanguageButEnglish)
{
    // LINGUAS is read from the build's content folder, skipping blank lines and # lines. The rest
    // must be the codes of kLanguages in their order, without en.
    std::ifstream linguas(std::string(build_folders::content) + "/po/LINGUAS");
    std::vector<std::string> listed;
    for (std::string line; std::getline(linguas, line);)
        if (!line.empty() && line[0] != '#')
            listed.push_back(line);
    std::vector<std::string> languages;
    for (const Language& language : kLanguages)
        if (language.code != "en")
            languages.emplace_back(language.code);
    EXPECT_EQ(listed, languages);
}

TEST(Languages, PicturesOfACodePageHaveTheirOwnNames)
{
    // Code page 1252 keeps the plain font names, while others use a cpNNNN subfolder. ASCII
    // letters are named by the character itself; letters above ASCII are named by hex code in
    // their page's folder.
    EXPECT_EQ(fontFileName("fontmenu.tga", 1252), "DATA\\fonts\\fontmenu.tga");
    EXPECT_EQ(fontFileName("combo.jpg", 1251), "DATA\\fonts\\cp1251\\combo.jpg");
    EXPECT_EQ(letterPictureName('A', 1251), "data\\letters\\A.tga");
    EXPECT_EQ(letterPictureName('!', 1250), "data\\letters\\!.tga");
    EXPECT_EQ(letterPictureName(0xC0, 1251), "data\\letters\\cp1251\\xC0.tga");
    EXPECT_EQ(letterPictureName(0xA5, 1250), "data\\letters\\cp1250\\xA5.tga");
    EXPECT_EQ(gameCodePages(), (std::vector<int>{1252, 1250, 1251}));
}

TEST(Languages, ANameTheFontsCannotDrawIsShownInEnglish)
{
    const Language& russian = *findLanguage("ru");
    const Language& french = *findLanguage("fr");
    // A language's own name is shown when the code page can draw it; otherwise its English name is
    // shown.
    EXPECT_EQ(shownName(russian, 1251), russian.ownName);
    EXPECT_EQ(shownName(russian, 1252), "Russian");
    // The literal is split so that the \xE7 escape does not swallow the following "a" as another
    // hex digit.
    EXPECT_EQ(shownName(french, 1252), "Fran\xE7" "ais");
    EXPECT_EQ(shownName(french, 1251), "French");
    EXPECT_EQ(shownName(*findLanguage("pl"), 1251), "Polski");  // plain ASCII
}

// Writes the English texts and a German language.ini, but no German options.ini. Forgetting
// directory listings makes the new files seen. The destructor returns to kLanguages[0] and closes
// the log, so the next test starts in English with a log of its own.
class LanguageTexts : public testing::Test {
protected:
    LanguageTexts()
    {
        folder.write("data/language.ini", "[game]\r\nnewgame=New game\r\n");
        folder.write("data/menu/options.ini", "[title]\r\nname=Options\r\n");
        folder.write("data/lang/de/language.ini", "[game]\r\nnewgame=Neues Spiel\r\n");
        platform::forgetDirectoryListings();
    }
    ~LanguageTexts() override
    {
        useLanguage(kLanguages[0]);
        gerrClose();
    }
    // Reads through the English name; which file answers depends on the current language.
    std::string newGame() const { return iniGetString("data\\language.ini", "game", "newgame"); }

    TempFolder folder;
};

TEST_F(LanguageTexts, ALanguagesTextsAreReadOverTheEnglishOnes)
{
    EXPECT_EQ(newGame(), "New game");
    EXPECT_EQ(useLanguage(*findLanguage("de")).code, "de");
    EXPECT_EQ(currentLanguage().code, "de");
    EXPECT_EQ(newGame(), "Neues Spiel");
    // A file the language lacks is the English one.
    EXPECT_STREQ(iniGetString("data\\menu\\options.ini", "title", "name"), "Options");
    useLanguage(kLanguages[0]);
    EXPECT_EQ(newGame(), "New game");
    EXPECT_FALSE(folder.exists("gerr.log"));
}

TEST_F(LanguageTexts, MissingOrDamagedTextsGiveEnglishWithOneLineInTheLog)
{
    // French has no file, Russian's has only a comment, and Polish's lacks newgame. Each choice
    // falls back to English, and its file is named in gerr.log.
    folder.write("data/lang/ru/language.ini", "; could not be read\r\n");
    folder.write("data/lang/pl/language.ini", "[game]\r\nstart=Start\r\n");  // cut short
    for (const char* code : {"fr", "ru", "pl"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(useLanguage(*findLanguage(code)).code, "en");
        EXPECT_EQ(newGame(), "New game");
    }
    gerrClose();
    const std::string log = folder.read("gerr.log");
    EXPECT_NE(log.find("data\\lang\\fr\\language.ini"), std::string::npos) << log;
    EXPECT_NE(log.find("data\\lang\\ru\\language.ini"), std::string::npos) << log;
    EXPECT_NE(log.find("data\\lang\\pl\\language.ini"), std::string::npos) << log;
}

TEST_F(LanguageTexts, TheChoiceIsKeptInGameIniOverTheLocale)
{
    // The choice is kept in game.ini's [main] beside the keys already there, and keepLanguage
    // leaves those in place. With none kept, languageSetting chooses from the locale names. Once
    // kept, it wins over them, also after the cache is dropped and the file read again.
    folder.write("game.ini", "[main]\r\nxs=800\r\n");
    readPlayerSettings();
    EXPECT_EQ(keptLanguage(), nullptr);
    EXPECT_EQ(languageSetting({"pl_PL.UTF-8"}).code, "pl");
    ASSERT_TRUE(keepLanguage(*findLanguage("ru")));
    EXPECT_EQ(languageSetting({"pl_PL.UTF-8"}).code, "ru");
    EXPECT_NE(folder.read("game.ini").find("Language=ru"), std::string::npos);
    EXPECT_NE(folder.read("game.ini").find("xs=800"), std::string::npos);
    iniRelease();  // the next run reads the file afresh
    readPlayerSettings();
    EXPECT_EQ(languageSetting({"pl_PL.UTF-8"}).code, "ru");
    // An unknown code counts as none kept, so the locale's pl comes back.
    ASSERT_EQ(iniSetString("game.ini", "main", "Language", "xx"), 0);
    readPlayerSettings();
    EXPECT_EQ(languageSetting({"pl_PL.UTF-8"}).code, "pl");
}

}  // namespace
