#pragma once
// What the program looks up in the menu layouts and texts: per screen the
// controls it finds by name (with their types) and the keys of "main" it
// reads; the language keys it reads; the tutorial files; the texts set in
// letter pictures with the width they have room for; the texts that become
// button captions.

#include "foundation/game_texts.h"

#include <string>
#include <vector>

namespace datacheck {

struct ScreenLayout {
    std::string screen;
    std::vector<std::pair<std::string, std::string>> controls;  // name, type
    std::vector<std::string> mainKeys;
};

std::vector<ScreenLayout> screenLayouts();

// Help pages help0.ini .. help(N-1).ini that must exist: the game turns the
// help to the page of its mode.
inline constexpr int kHelpPages = 5;

std::vector<std::string> languageKeys();

std::vector<std::string> tutorialFiles();

// The tip dialogs' screens ("tiptile_dlg"...).
std::vector<std::string> tipDialogs();
inline constexpr int kTutorialTips = 4;
// The sections a tutorial file may hold beyond those (the puzzle's lost
// hint, the first gem), checked where they are.
inline constexpr int kTutorialSections = 9;
inline constexpr int kTutorialLines = 5;
// The bubble "data\hint.tga" is 300 wide and its text starts 13 pixels in.
inline constexpr int kTutorialLineWidth = 300 - 2 * 13;

// A language text set in letter pictures and the width it may take.
struct LetterText {
    std::string key;
    int maxWidth;
};
std::vector<LetterText> letterTexts();

// A language text shown as the caption of a button.
struct CaptionText {
    std::string key, screen, control;
};
std::vector<CaptionText> captionTexts();

// A language text a screen shows in a static of its own, centred on the
// static's x, and the width it may take there.
struct StaticText {
    std::string key, screen, control;
    int maxWidth;
};
std::vector<StaticText> staticTexts();

inline const char* const kLanguage = GAME_TEXTS_FILE;

}  // namespace datacheck
