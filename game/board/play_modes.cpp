/*
 * Holds one constant PlayMode row per mode, each written with designated initialisers so it names
 * only what differs from the struct's defaults, and answers lookups over these rows: by stored
 * number, by menu control word, by widget name, and the level map's file name. Each lookup is a
 * linear search of the five-row array; a number without a row gets kUnknown, while an unknown
 * control word gets null, so callers of modeOfControl must check it.
 */
#include "game/board/play_modes.h"

#include "foundation/game_pictures.h"

#include <algorithm>

namespace {

constexpr int kQuestHintCostMs = 5000;
constexpr int kQuestCollectorShift = 32;  // the quest's side panel is wider
// A square is four gifts, so the cube asks for two squares' worth of one
// colour for a gem (four gifts in a line elsewhere).
constexpr int kSquareGemGroup = 8;

// Only the quest keeps lives and episodes, allows the wand, takes hint time off the clock (5000
// ms) and shifts the gem collector.
constexpr PlayMode kQuest = {
    .number = MODE_QUEST,
    .control = "quest",
    .aboutKey = "aboutquest",
    .nameKey = "modequest",
    .levelMap = "data\\LEVELS\\QUEST\\level#.map",
    .tutorialFile = "data\\menu\\tutorial.ini",
    .widgets = {"magic", "mw", "score", "lifes", "timebar", "level"},
    .boardSuffix = "quest.map",
    .recordFields = QUEST_FIELDS,
    .highScores = "highscores",
    .entry = ModeEntry::QuestMap,
    .progress = ModeProgress::Quest,
    .clock = ModeClock::Level,
    .goal = LevelGoal::ClearLayers,
    .lives = true,
    .episodes = true,
    .wand = true,
    .keepsWands = true,
    .hintCostMs = kQuestHintCostMs,
    .collectorShift = kQuestCollectorShift,
};

// The puzzle turns refills and scoring off, which brings undo, a solver's hint and a "no moves"
// end; it has no board suffix, so modeHasBoard is false and only its level is saved.
constexpr PlayMode kPuzzle = {
    .number = MODE_PUZZLE,
    .control = "puzzle",
    .aboutKey = "aboutpuzzle",
    .nameKey = "modepuzzle",
    .levelMap = "data\\LEVELS\\PUZZLE\\puzzle#.map",
    .tutorialFile = "data\\menu\\tutpuzzle.ini",
    .helpPage = 3,
    .widgets = {"puzzle_plat", "undo", "reset", "level"},
    .leftPicture = pictureName(GamePicture::PuzzleLeft),
    .rightPicture = pictureName(GamePicture::PuzzleRight),
    .entry = ModeEntry::SavedLevel,
    .progress = ModeProgress::Level,
    .goal = LevelGoal::ClearGifts,
    .wonEnd = LevelEnd::PuzzleSolved,
    .refills = false,
    .scores = false,
};

constexpr PlayMode kAction = {
    .number = MODE_ACTION,
    .control = "action",
    .aboutKey = "aboutaction",
    .nameKey = "modeaction",
    .levelMap = "data\\levels\\baseaction.map",
    .tutorialFile = "data\\menu\\tutaction.ini",
    .helpPage = 4,
    .widgets = {"score", "timebar", "live_plate", "level"},
    .boardSuffix = "action.map",
    .recordFields = ACTION_FIELDS,
    .highScores = "highscores_action",
    .entry = ModeEntry::Continued,
    .progress = ModeProgress::Endless,
    .endlessProgress = &SavedRecord::action,
    .goal = LevelGoal::FillBar,
    .colours = LevelColours::Action,
    .keepsWands = true,
};

// With matchesSquares and a gem group of 8, a gem takes two 2 x 2 squares of one colour;
// keepsWands is left false, so the cube's wands are not kept with its progress.
constexpr PlayMode kCube = {
    .number = MODE_CUBE,
    .control = "cube",
    .aboutKey = "aboutcube",
    .nameKey = "modecube",
    .levelMap = "data\\levels\\basecube.map",
    .tutorialFile = "data\\menu\\tutcube.ini",
    .helpPage = 2,
    .widgets = {"score", "timebar", "live_plate", "level"},
    .boardSuffix = "cube.map",
    .leftPicture = pictureName(GamePicture::CubeLeft),
    .rightPicture = pictureName(GamePicture::CubeRight),
    .recordFields = CUBE_FIELDS,
    .highScores = "highscores_cube",
    .entry = ModeEntry::Continued,
    .progress = ModeProgress::Endless,
    .endlessProgress = &SavedRecord::cube,
    .goal = LevelGoal::FillBar,
    .colours = LevelColours::Cube,
    .matchesSquares = true,
    .gemGroup = kSquareGemGroup,
};

// A round of score attack against the clock on one small board.
constexpr PlayMode kBlitz = {
    .number = MODE_BLITZ,
    .control = "blitz",
    .aboutKey = "aboutblitz",
    .nameKey = "modeblitz",
    .levelMap = "data\\levels\\baseblitz.map",
    .tutorialFile = "data\\menu\\tutblitz.ini",
    .widgets = {"score", "timebar"},
    .highScores = "highscores_blitz",
    .entry = ModeEntry::Round,
    .progress = ModeProgress::Best,
    .bestRound = &SavedRecord::blitzBest,
    .clock = ModeClock::Round,
    .goal = LevelGoal::None,
    .wonEnd = LevelEnd::RoundOver,
};

// The rules of the action mode on its map, nothing kept.
constexpr PlayMode kUnknown = {
    .number = -1,
    .control = "",
    .aboutKey = nullptr,
    .nameKey = nullptr,
    .levelMap = "data\\levels\\baseaction.map",
    .tutorialFile = "data\\menu\\tutorial.ini",
    .widgets = {"score", "timebar", "live_plate", "level"},
    .entry = ModeEntry::Round,
    .progress = ModeProgress::Level,
    .goal = LevelGoal::FillBar,
    .colours = LevelColours::Action,
};

// This is the main menu's order; playMode returns the first row whose number matches, so the
// numbers must stay distinct.
constexpr std::array kModes = {kQuest, kPuzzle, kAction, kCube, kBlitz};

}  // namespace

std::span<const PlayMode> playModes() { return kModes; }

const PlayMode& playMode(int mode)
{
    const auto row = std::find_if(kModes.begin(), kModes.end(), [mode](const PlayMode& m) { return m.number == mode; });
    return row == kModes.end() ? kUnknown : *row;
}

const PlayMode* modeOfControl(std::string_view control)
{
    const auto row =
        std::find_if(kModes.begin(), kModes.end(), [control](const PlayMode& m) { return m.control == control; });
    return row == kModes.end() ? nullptr : &*row;
}

bool playModeShows(const PlayMode& mode, std::string_view widgetName)
{
    // An empty name never matches, although a row's unused widget slots are empty string_views
    // (blitz fills two of the six).
    return !widgetName.empty() && std::find(mode.widgets.begin(), mode.widgets.end(), widgetName) != mode.widgets.end();
}

// An unknown number gets kUnknown, which has no board suffix, so it reports false.
bool modeHasBoard(int mode) { return playMode(mode).boardSuffix != nullptr; }

std::string levelMapName(int mode, int level)
{
    std::string name(playMode(mode).levelMap);
    // Only the first '#' is replaced: quest level 3 turns "level#.map" into "level3.map"; a map
    // without '#' (the endless modes and rounds) comes back unchanged whatever the level.
    if (const std::size_t number = name.find('#'); number != std::string::npos)
        name.replace(number, 1, std::to_string(level));
    return name;
}
