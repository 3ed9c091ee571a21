#pragma once
// The sound bank and its sections, named once: the code asks for a sound
// by its value, so a misspelt sound fails the build instead of playing
// nothing; the data check and the data generator take the same names.

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr const char* SOUND_BANK = "data\\sound\\sound.ini";
// The music's tracks: [main] "menu" and "game".
inline constexpr const char* MUSIC_LIST = "DATA\\sound\\music.ini";

enum class GameSound {
    // The menus'.
    Toggle, Click, Options, Dialog, NewEpisode,
    // The board's.
    SelectGift, Row, Row3, Row4, Row5, Swap, SwapBack, Help, Bad, BadRemove, Block, Fall, Magic, Rainbow, Teleport,
    Done, Warning, Start, BonusScore, BonusWand, Birth,
    // The scorer's and the effects'.
    DiamondBonus, Combo1, Combo2, Combo3, Combo4, FlyCell, CollectGem, Line4, Line5,
    // The game screen's and the level's start and end.
    TimeUp, BonusLife, LevelComplete, LevelCompletePop, ScoreTick, LevelCompletePuzzle, NewFramePresent, IntroPop1,
    IntroPop2,
};

// The bank's section of each sound, in the order of GameSound.
inline constexpr std::array<std::string_view, 44> GAME_SOUND_NAMES = {
    "toggle",      "click",     "options",       "dialog",         "new_episode", "select_gift", "row",
    "row3",        "row4",      "row5",          "swap",           "swapback",    "help",        "bad",
    "badremove",   "block",     "fall",          "magic",          "raduga",      "teleport",    "done",
    "warning",     "start",     "bonus_score",   "bonus_wand",     "birth",       "diamond_bonus", "combo1",
    "combo2",      "combo3",    "combo4",        "flycell",        "collectgem",  "line4",       "line5",
    "timeup",      "bonuslife", "level_complete", "levcomppop2",   "scoretick",   "level_complete_puzzle",
    "new_frame_present", "intropop1", "intropop2",
};
static_assert(GAME_SOUND_NAMES.size() == static_cast<std::size_t>(GameSound::IntroPop2) + 1);

constexpr std::string_view soundName(GameSound sound) { return GAME_SOUND_NAMES[static_cast<std::size_t>(sound)]; }
