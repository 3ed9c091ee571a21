#include "tools/datacheck/layout_expectations.h"

#include "game/board/play_modes.h"
#include "shell/logo_screen.h"

#include <algorithm>

namespace datacheck {
namespace {

using Controls = std::vector<std::pair<std::string, std::string>>;

// A button for every mode beside the menu's own controls.
ScreenLayout mainMenu()
{
    ScreenLayout menu{"mainmenu",
                      {{"options", "button"}, {"scores", "button"}, {"rules", "button"}, {"exit", "button"},
                       {"name", "static"}, {"panel", "static"}, {"players", "button"}},
                      {}};
    for (const PlayMode& mode : playModes())
        menu.controls.push_back({std::string(mode.control), "button"});
    return menu;
}

ScreenLayout questMap()
{
    ScreenLayout map{"questmap", {{"continue", "button"}, {"back", "button"}, {"background", "static"}}, {}};
    for (int e = 1; e <= 6; ++e) {
        map.controls.push_back({"episode" + std::to_string(e), "button"});
        map.controls.push_back({"episode" + std::to_string(e) + "_f", "button"});
    }
    return map;
}

Controls settings()
{
    return {{"ok", "button"}, {"music", "progress"}, {"sound", "progress"}, {"fullscreen", "checkbox"},
            {"custom", "checkbox"}};
}

Controls withPauseControls(Controls controls)
{
    controls.push_back({"mainmenu", "button"});
    return controls;
}

// The options add the language's button to the settings.
Controls withLanguageChoice(Controls controls)
{
    controls.push_back({"language", "button"});
    return controls;
}

}  // namespace

std::vector<ScreenLayout> screenLayouts()
{
    const Controls yesNo = {{"yes", "button"}, {"no", "button"}};
    const Controls okCancel = {{"ok", "button"}, {"cancel", "button"}};
    std::vector<ScreenLayout> layouts = {
        {"game",
         {{"back", "static"}, {"score", "static"}, {"lifes", "static"}, {"level", "static"}, {"mw", "static"},
          {"timebar", "progress"}, {"magic", "checkbox"}, {"undo", "button"}, {"reset", "button"},
          {"menu", "button"}, {"help", "button"}, {"puzzle_plat", "static"}, {"live_plate", "static"}},
         {}},
        {"levelcomplete",
         {{"next", "button"}, {"mainmenu", "button"}, {"name", "static"}, {"levelscore", "static"},
          {"time", "static"}, {"gifts", "static"}, {"lines", "static"}, {"timebonus", "static"},
          {"gempoints", "static"}, {"collector", "static"}, {"total", "static"}},
         {"time_end"}},
        {"nomovespuzzle", {}, {}},
        {"timeup", yesNo, {}},
        {"gameover", yesNo, {}},
        {"roundover",
         {{"again", "button"}, {"menu", "button"}, {"score", "static"}, {"combo", "static"}, {"best", "static"},
          {"newbest", "static"}},
         {}},
        {"puzzlesolved", {}, {}},
        {"readyintro", {}, {"time_go", "x_center", "y_center", "time_relax"}},
        questMap(),
        {"winquest", {}, {}},
        {"winpuzzle", {}, {}},
        mainMenu(),
        {"options", withLanguageChoice(settings()), {}},
        {"resumemenu", withPauseControls(settings()), {}},
        {"highscores", {{"ok", "button"}, {"prev", "button"}, {"next", "button"}, {"mode", "static"}}, {}},
        {"profilemenu",
         {{"ok", "button"}, {"cancel", "button"}, {"delete", "button"}, {"up", "button"}, {"down", "button"}},
         {}},
        {"editname", {{"edit", "edit"}, {"ok", "button"}, {"cancel", "button"}}, {}},
        {"deletedialog", yesNo, {}},
        {"helpmenu", {{"prev", "button"}, {"next", "button"}, {"ok", "button"}}, {}},
        {"continue", okCancel, {}},
        {"confirm_dlg", okCancel, {}},
        {"splash", {}, {}},
        {"logo", {{"loading", "progress"}, {"start", "button"}}, {}},
    };
    for (const std::string& tip : tipDialogs())
        layouts.push_back({tip, {{"ok", "button"}, {"show", "checkbox"}}, {}});
    return layouts;
}

std::vector<std::string> languageKeys()
{
    std::vector<std::string> keys = {
        "combo",         "supercombo",  "ultracombo", "unbelievable",    "gembonus",   "createnewplayer",
        "deleteplayer",   "dontshowtips", "level",     "go",              "levelcomplete", "bonus",
        "puzzlesolved",  "pressanykey", "timeup",     "nomoves",         "restart",    "start",
        "newgame",       "continue",    "lockedepisode", "relaxedlegend", "emptyscore", "savefailed",
        "savefailedtitle", "questtitle", "subtitle",  "roundtitle", "roundlost"};
    for (const PlayMode& mode : playModes()) {
        keys.emplace_back(mode.aboutKey);
        keys.emplace_back(mode.nameKey);
    }
    return keys;
}

std::vector<std::string> tipDialogs()
{
    return {"tiptile_dlg",   "tipscore_dlg",   "tipwand_dlg",   "tipraduga_dlg", "tipdouble_dlg",
            "tiplocked_dlg", "tipteleport_dlg", "tipbad_dlg"};
}

std::vector<std::string> tutorialFiles()
{
    std::vector<std::string> files;
    for (const PlayMode& mode : playModes())
        if (std::find(files.begin(), files.end(), mode.tutorialFile) == files.end())
            files.emplace_back(mode.tutorialFile);
    return files;
}

std::vector<LetterText> letterTexts()
{
    // The words over the board stay clear of the side panel, which starts
    // at x 635. The widest level title is "LEVEL 6-8", popped up from x 176;
    // the results pop up from x 40 and 120; "TIME UP!" and "NO MOVES!" are
    // centred on x 400, and the rest near it. The quest
    // map's title is centred on x 400 between its back button (to x 150)
    // and the sixth episode's mirror image on the right (from x 650).
    constexpr int boardRight = 632;
    constexpr int kQuestTitleRoom = 2 * (650 - 400);
    // The logo's subtitle is drawn smaller, centred between the two fir
    // trees, which leave it x 175 to 625.
    constexpr int kSubtitleRoom = 2 * (625 - LOGO_SUBTITLE_X) * 1000 / LOGO_SUBTITLE_SCALE;
    return {{"level", 800 - 176 - 4 * 60}, {"go", 600}, {"levelcomplete", boardRight - 40}, {"bonus", 760},
            {"puzzlesolved", boardRight - 120}, {"timeup", 2 * (boardRight - 400)}, {"nomoves", 2 * (boardRight - 400)},
            {"questtitle", kQuestTitleRoom}, {"subtitle", kSubtitleRoom}, {"roundtitle", 800 - 176 - 4 * 60}};
}

std::vector<StaticText> staticTexts()
{
    // The main menu tells what a mode is on its board (x 340 to 780 in
    // data\menu\mainmenu.jpg, with its frame), centred on x 560; the quest
    // map's message of a locked episode has the row between the episodes.
    constexpr int boardRoom = 2 * (780 - 14 - 560);
    // The line under the question of leaving a round stands on the dialog
    // (x 180 to 620, with its frame), centred on x 400.
    std::vector<StaticText> texts = {{"lockedepisode", "questmap", "lockinfo", 2 * (400 - 20)},
                                     {"roundlost", "confirm_dlg", "line2", 2 * (620 - 14 - 400)}};
    // A mode's name sits between the high-score panel's arrows.
    constexpr int kModeNameRoom = 200;
    for (const PlayMode& mode : playModes()) {
        texts.push_back({mode.aboutKey, "mainmenu", "about", boardRoom});
        texts.push_back({mode.nameKey, "highscores", "mode", kModeNameRoom});
    }
    return texts;
}

std::vector<CaptionText> captionTexts()
{
    std::vector<CaptionText> captions = {{"continue", "questmap", "continue"}, {"newgame", "questmap", "continue"}};
    for (int e = 1; e <= 6; ++e)
        for (const char* key : {"restart", "start"})
            captions.push_back({key, "questmap", "episode" + std::to_string(e)});
    return captions;
}

}  // namespace datacheck
