#include "game/board/play_modes.h"

#include <algorithm>

namespace {

constexpr int kQuestHintCostMs = 5000;
constexpr int kQuestCollectorShift = 32; // the quest's side panel is wider
// Gifts of one colour a move clears for a gem: a square is four gifts, so
// the cube asks for two squares' worth.
constexpr int kLineGemGroup = 4, kSquareGemGroup = 8;

constexpr PlayMode kQuest = {
    .number = MODE_QUEST,
    .control = "quest",
    .aboutKey = "aboutquest",
    .nameKey = "modequest",
    .levelMap = "data\\LEVELS\\QUEST\\level#.map",
    .tutorialFile = "data\\menu\\tutorial.ini",
    .helpPage = 0,
    .widgets = {"magic", "mw", "score", "lifes", "timebar", "level"},
    .boardSuffix = "quest.map",
    .leftPicture = nullptr,
    .rightPicture = nullptr,
    .recordFields = QUEST_FIELDS,
    .highScores = "highscores",
    .entry = ModeEntry::QuestMap,
    .progress = ModeProgress::Quest,
    .endlessProgress = nullptr,
    .bestRound = nullptr,
    .clock = ModeClock::Level,
    .goal = LevelGoal::ClearLayers,
    .colours = LevelColours::FromMap,
    .wonEnd = LevelEnd::Complete,
    .matchesSquares = false,
    .refills = true,
    .scores = true,
    .gemGroup = kLineGemGroup,
    .lives = true,
    .episodes = true,
    .keepsWands = true,
    .hintCostMs = kQuestHintCostMs,
    .collectorShift = kQuestCollectorShift};

constexpr PlayMode kPuzzle = {.number = MODE_PUZZLE,
                              .control = "puzzle",
                              .aboutKey = "aboutpuzzle",
                              .nameKey = "modepuzzle",
                              .levelMap = "data\\LEVELS\\PUZZLE\\puzzle#.map",
                              .tutorialFile = "data\\menu\\tutpuzzle.ini",
                              .helpPage = 3,
                              .widgets = {"puzzle_plat", "undo", "reset", "level"},
                              .boardSuffix = nullptr,
                              .leftPicture = "DATA\\BACK\\puzzle.jpg",
                              .rightPicture = "DATA\\BACK\\puzzle_right.jpg",
                              .recordFields = QUEST_FIELDS,
                              .highScores = nullptr,
                              .entry = ModeEntry::SavedLevel,
                              .progress = ModeProgress::Level,
                              .endlessProgress = nullptr,
                              .bestRound = nullptr,
                              .clock = ModeClock::None,
                              .goal = LevelGoal::ClearGifts,
                              .colours = LevelColours::FromMap,
                              .wonEnd = LevelEnd::PuzzleSolved,
                              .matchesSquares = false,
                              .refills = false,
                              .scores = false,
                              .gemGroup = kLineGemGroup,
                              .lives = false,
                              .episodes = false,
                              .keepsWands = false,
                              .hintCostMs = 0,
                              .collectorShift = 0};

constexpr PlayMode kAction = {.number = MODE_ACTION,
                              .control = "action",
                              .aboutKey = "aboutaction",
                              .nameKey = "modeaction",
                              .levelMap = "data\\levels\\baseaction.map",
                              .tutorialFile = "data\\menu\\tutaction.ini",
                              .helpPage = 4,
                              .widgets = {"score", "timebar", "live_plate", "level"},
                              .boardSuffix = "action.map",
                              .leftPicture = nullptr,
                              .rightPicture = nullptr,
                              .recordFields = ACTION_FIELDS,
                              .highScores = "highscores_action",
                              .entry = ModeEntry::Continued,
                              .progress = ModeProgress::Endless,
                              .endlessProgress = &SavedRecord::action,
                              .bestRound = nullptr,
                              .clock = ModeClock::None,
                              .goal = LevelGoal::FillBar,
                              .colours = LevelColours::Action,
                              .wonEnd = LevelEnd::Complete,
                              .matchesSquares = false,
                              .refills = true,
                              .scores = true,
                              .gemGroup = kLineGemGroup,
                              .lives = false,
                              .episodes = false,
                              .keepsWands = true,
                              .hintCostMs = 0,
                              .collectorShift = 0};

constexpr PlayMode kCube = {.number = MODE_CUBE,
                            .control = "cube",
                            .aboutKey = "aboutcube",
                            .nameKey = "modecube",
                            .levelMap = "data\\levels\\basecube.map",
                            .tutorialFile = "data\\menu\\tutcube.ini",
                            .helpPage = 2,
                            .widgets = {"score", "timebar", "live_plate", "level"},
                            .boardSuffix = "cube.map",
                            .leftPicture = "DATA\\BACK\\quad.jpg",
                            .rightPicture = "DATA\\BACK\\quad_right.jpg",
                            .recordFields = CUBE_FIELDS,
                            .highScores = "highscores_cube",
                            .entry = ModeEntry::Continued,
                            .progress = ModeProgress::Endless,
                            .endlessProgress = &SavedRecord::cube,
                            .bestRound = nullptr,
                            .clock = ModeClock::None,
                            .goal = LevelGoal::FillBar,
                            .colours = LevelColours::Cube,
                            .wonEnd = LevelEnd::Complete,
                            .matchesSquares = true,
                            .refills = true,
                            .scores = true,
                            .gemGroup = kSquareGemGroup,
                            .lives = false,
                            .episodes = false,
                            .keepsWands = false,
                            .hintCostMs = 0,
                            .collectorShift = 0};

// A round of score attack against the clock on one small board.
constexpr PlayMode kBlitz = {.number = MODE_BLITZ,
                             .control = "blitz",
                             .aboutKey = "aboutblitz",
                             .nameKey = "modeblitz",
                             .levelMap = "data\\levels\\baseblitz.map",
                             .tutorialFile = "data\\menu\\tutblitz.ini",
                             .helpPage = 0,
                             .widgets = {"score", "timebar"},
                             .boardSuffix = nullptr,
                             .leftPicture = nullptr,
                             .rightPicture = nullptr,
                             .recordFields = BLITZ_FIELDS,
                             .highScores = "highscores_blitz",
                             .entry = ModeEntry::Round,
                             .progress = ModeProgress::Best,
                             .endlessProgress = nullptr,
                             .bestRound = &SavedRecord::blitzBest,
                             .clock = ModeClock::Round,
                             .goal = LevelGoal::None,
                             .colours = LevelColours::FromMap,
                             .wonEnd = LevelEnd::RoundOver,
                             .matchesSquares = false,
                             .refills = true,
                             .scores = true,
                             .gemGroup = kLineGemGroup,
                             .lives = false,
                             .episodes = false,
                             .keepsWands = false,
                             .hintCostMs = 0,
                             .collectorShift = 0};

constexpr PlayMode kUnknown = {.number = -1,
                               .control = "",
                               .aboutKey = nullptr,
                               .nameKey = nullptr,
                               .levelMap = "data\\levels\\baseaction.map",
                               .tutorialFile = "data\\menu\\tutorial.ini",
                               .helpPage = 0,
                               .widgets = {"score", "timebar", "live_plate", "level"},
                               .boardSuffix = nullptr,
                               .leftPicture = nullptr,
                               .rightPicture = nullptr,
                               .recordFields = QUEST_FIELDS,
                               .highScores = nullptr,
                               .entry = ModeEntry::Round,
                               .progress = ModeProgress::Level,
                               .endlessProgress = nullptr,
                               .bestRound = nullptr,
                               .clock = ModeClock::None,
                               .goal = LevelGoal::FillBar,
                               .colours = LevelColours::Action,
                               .wonEnd = LevelEnd::Complete,
                               .matchesSquares = false,
                               .refills = true,
                               .scores = true,
                               .gemGroup = kLineGemGroup,
                               .lives = false,
                               .episodes = false,
                               .keepsWands = false,
                               .hintCostMs = 0,
                               .collectorShift = 0};

constexpr std::array kModes = {kQuest, kPuzzle, kAction, kCube, kBlitz};

} // namespace

std::span<const PlayMode> playModes() { return kModes; }

const PlayMode &playMode(int mode) {
  const auto row =
      std::find_if(kModes.begin(), kModes.end(),
                   [mode](const PlayMode &m) { return m.number == mode; });
  return row == kModes.end() ? kUnknown : *row;
}

const PlayMode *modeOfControl(std::string_view control) {
  const auto row =
      std::find_if(kModes.begin(), kModes.end(), [control](const PlayMode &m) {
        return m.control == control;
      });
  return row == kModes.end() || control.empty() ? nullptr : &*row;
}

bool playModeShows(const PlayMode &mode, std::string_view widgetName) {
  return !widgetName.empty() &&
         std::find(mode.widgets.begin(), mode.widgets.end(), widgetName) !=
             mode.widgets.end();
}

bool playModeShows(int mode, std::string_view widgetName) {
  return playModeShows(playMode(mode), widgetName);
}

bool modeHasBoard(int mode) { return playMode(mode).boardSuffix != nullptr; }

std::string levelMapName(int mode, int level) {
  std::string name(playMode(mode).levelMap);
  if (const std::size_t number = name.find('#'); number != std::string::npos)
    name.replace(number, 1, std::to_string(level));
  return name;
}
