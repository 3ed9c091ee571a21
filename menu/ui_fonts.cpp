/*
 * Holds the five interface fonts for the whole program. They are null until loadUiFonts fills each
 * one from the font file of the current language's code page.
 */
#include "menu/ui_fonts.h"

#include "foundation/current_language.h"
#include "foundation/game_pictures.h"
#include "graphics/font.h"

Font* MenuFont = nullptr;
Font* StaticFont = nullptr;
Font* DarkFont = nullptr;
Font* HelpFont = nullptr;
Font* ComboFont = nullptr;

namespace {

Font* loadFont(GameFont font)
{
    return graphLoadFont(fontFileName(fontFile(font).name, currentLanguage().codePage).c_str());
}

}  // namespace

void loadUiFonts()
{
    MenuFont = loadFont(GameFont::Menu);
    StaticFont = loadFont(GameFont::Static);
    DarkFont = loadFont(GameFont::Dark);
    HelpFont = loadFont(GameFont::Help);
    ComboFont = loadFont(GameFont::Combo);
}
