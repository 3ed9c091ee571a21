#pragma once
// The names of the game's screens. A name is both the key of the screen's
// class in the screen factory and its layout file "data\menu\NAME.ini";
// the screen manager finds an open screen by it.

namespace screen_name {

// The shell's own screens at start-up.
inline constexpr char kSplash[] = "splash";
inline constexpr char kLogo[] = "logo";

// Menus.
inline constexpr char kMainMenu[] = "mainmenu";
inline constexpr char kQuestMap[] = "questmap";
inline constexpr char kOptions[] = "options";
inline constexpr char kHighScores[] = "highscores";
inline constexpr char kHelpMenu[] = "helpmenu";
inline constexpr char kProfileMenu[] = "profilemenu";
inline constexpr char kEditName[] = "editname";
inline constexpr char kDeleteDialog[] = "deletedialog";
// Leave the game for the main menu?
inline constexpr char kConfirmLeave[] = "confirm_dlg";
// Continue the quest where it was left?
inline constexpr char kContinueQuest[] = "continue";

// The game and the screens of its flow.
inline constexpr char kGame[] = "game";
inline constexpr char kResumeMenu[] = "resumemenu";
inline constexpr char kReadyIntro[] = "readyintro";
inline constexpr char kLevelComplete[] = "levelcomplete";
inline constexpr char kPuzzleSolved[] = "puzzlesolved";
inline constexpr char kTimeUp[] = "timeup";
inline constexpr char kGameOver[] = "gameover";
inline constexpr char kRoundOver[] = "roundover";
inline constexpr char kNoMovesPuzzle[] = "nomovespuzzle";
inline constexpr char kWinQuest[] = "winquest";
inline constexpr char kWinPuzzle[] = "winpuzzle";

// The tips shown before the quest levels that bring something new.
inline constexpr char kTipTile[] = "tiptile_dlg";
inline constexpr char kTipScore[] = "tipscore_dlg";
inline constexpr char kTipWand[] = "tipwand_dlg";
inline constexpr char kTipRainbow[] = "tipraduga_dlg";
inline constexpr char kTipDouble[] = "tipdouble_dlg";
inline constexpr char kTipLocked[] = "tiplocked_dlg";
inline constexpr char kTipTeleport[] = "tipteleport_dlg";
inline constexpr char kTipBad[] = "tipbad_dlg";

}  // namespace screen_name
