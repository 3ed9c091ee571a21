// The options' language button turns to the next language at once: the
// choice is kept in game.ini, and every screen is made anew in it with the
// fonts of its code page, the options standing over the main menu.
#include "foundation/current_language.h"
#include "foundation/ini.h"
#include "graphics/font.h"
#include "menu/ui_fonts.h"
#include "support/live_screens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class LanguageChoice : public LiveScreensWithPlayer {
protected:
    void TearDown() override
    {
        useLanguage(kLanguages[0]);
        loadUiFonts();
        LiveScreensWithPlayer::TearDown();
    }
    std::string caption(const char* screenName, const char* control) const
    {
        const Widget* w = screen(screenName) ? screen(screenName)->findChild(control) : nullptr;
        return w ? textAsRead(w->text) : "<none>";
    }
    // The text of a layout as the language in use has it.
    static std::string layoutText(const char* screenName, const char* control)
    {
        return textAsRead(iniGetString(("data\\menu\\" + std::string(screenName) + ".ini").c_str(), control, "name"));
    }
};

TEST_F(LanguageChoice, TheOptionsTurnToTheNextLanguageAtOnce)
{
    folder.write("game.ini", "[main]\r\nxs=800\r\n");
    Screens->openScreen("mainmenu", true);
    Screens->openDialog("options");
    frames(1000);
    EXPECT_EQ(caption("options", "language"), "English");
    clickControl("language");
    frames(20);
    EXPECT_EQ(currentLanguage().code, "de");
    EXPECT_NE(folder.read("game.ini").find("Language=de"), std::string::npos);
    ASSERT_EQ(current(), "options");
    ASSERT_NE(Screens->currentScreen()->returnScreen, nullptr);
    EXPECT_STREQ(Screens->currentScreen()->returnScreen->name, "mainmenu");
    EXPECT_EQ(caption("options", "language"), "Deutsch");
    EXPECT_NE(caption("options", "title"), "Options");
    EXPECT_EQ(caption("options", "title"), layoutText("options", "title"));
    EXPECT_EQ(caption("mainmenu", "exit"), layoutText("mainmenu", "exit"));
    EXPECT_NE(caption("mainmenu", "exit"), "Exit");
    // On to Russian, whose fonts are those of code page 1251.
    for (const char* code : {"fr", "es", "it", "pt_BR", "nl", "pl", "ru"}) {
        clickControl("language");
        frames(20);
        EXPECT_EQ(currentLanguage().code, code);
    }
    EXPECT_EQ(std::string(MenuFont->szName), fontFileName("fontmenu.tga", 1251));
    EXPECT_EQ(caption("options", "title"), layoutText("options", "title"));
    clickControl("language");
    frames(20);
    EXPECT_EQ(currentLanguage().code, "en");
    EXPECT_EQ(caption("options", "title"), "Options");
    EXPECT_EQ(std::string(MenuFont->szName), fontFileName("fontmenu.tga", 1252));
}

}  // namespace
