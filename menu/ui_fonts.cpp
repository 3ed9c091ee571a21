#include "menu/ui_fonts.h"

#include "foundation/current_language.h"
#include "graphics/font.h"

Font* MenuFont = nullptr;
Font* StaticFont = nullptr;
Font* DarkFont = nullptr;
Font* HelpFont = nullptr;
Font* ComboFont = nullptr;

namespace {

Font* loadFont(const char* file) { return graphLoadFont(fontFileName(file, currentLanguage().codePage).c_str()); }

}  // namespace

void loadUiFonts()
{
    MenuFont = loadFont("fontmenu.tga");
    StaticFont = loadFont("fontStatic.tga");
    DarkFont = loadFont("font_dark.tga");
    HelpFont = loadFont("font_help.tga");
    ComboFont = loadFont("combo.jpg");
}
