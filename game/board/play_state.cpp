#include "game/board/play_state.h"

#include "foundation/binary_fields.h"
#include "foundation/gerr.h"
#include "game/board/episodes.h"
#include "game/board/generated_levels.h"
#include "game/board/level_map.h"
#include "game/board/relaxed_clock.h"
#include "game/screen_names.h"

#include <algorithm>
#include <cstdio>

namespace {

// A tip's place in tipShown.
constexpr std::size_t shown(Tip tip) { return static_cast<std::size_t>(tipSection(tip)); }
constexpr int kGoalBarFrames = 300;  // a full bar's worth of pending progress fills in this many frames

}  // namespace

PlayState::PlayState(FieldMedia& media, FieldEffects& effects, PlayView& view, PlayRecords& records,
                     PlaySettings& settings)
    : field(media, *this, view), scorer(field, effects), effects_(effects), view_(view), records_(records),
      settings_(settings)
{
}

void PlayState::enterMode(int mode)
{
    field.setMode(mode);
    highScoreRow_ = -1;
    view_.showModeWidgets(field.mode());
}

void PlayState::newGame(int mode, int levelNumber)
{
    enterMode(mode);
    level = levelNumber;
    scorer.score = 0;
    scorer.bonusLivesGiven = 0;
}

bool PlayState::startQuest(int questLevel)
{
    records_.takeCurrentPlayer();
    return startNewQuest(questLevel, savedRecord());
}

// The highest level reached is the current player's, from their record:
// nothing of another player's quest carries over.
bool PlayState::startNewQuest(int questLevel, const std::optional<SavedRecord>& record)
{
    newGame(MODE_QUEST, std::clamp(questLevel, 1, QUEST_LEVELS));
    lives = START_LIVES;
    wands = START_WANDS;
    relaxedQuest = false;
    highestQuestLevel = record ? record->quest.highestLevel : 0;
    const bool loaded = loadNextMap();
    clearTipsForNewGame();
    return loaded;
}

// A quest in progress goes on from the record (from its saved board, or
// its level anew with the lives and score it had); after a game over, or
// without a record, a new quest starts. The tips are cleared once the
// level of the game that goes on is known.
bool PlayState::continueQuest(int questLevel)
{
    records_.takeCurrentPlayer();
    const std::optional<SavedRecord> record = savedRecord();
    if (!record || !questGoesOn(record->quest))
        return startNewQuest(questLevel, record);
    enterMode(MODE_QUEST);
    const Resumed resumed = loadGame(*record);
    clearTipsOnModeEntry();
    return resumed != Resumed::Failed;
}

bool PlayState::startPuzzle(int puzzleLevel)
{
    records_.takeCurrentPlayer();
    enterMode(MODE_PUZZLE);
    level = std::max(puzzleLevel, 1);
    // Past the last puzzle (every one solved, or a damaged record) the
    // puzzles begin again: the mode is never closed to the player.
    if (!fileExists(levelMapName(MODE_PUZZLE, level)))
        level = 1;
    // The first puzzle says the mode's rule, as a new game's first board does.
    clearTipsForNewGame();
    if (!fileExists(levelMapName(MODE_PUZZLE, level))) {
        view_.openScreen(screen_name::kMainMenu);
        return false;
    }
    return loadNextMap();
}

bool PlayState::startMode(const PlayMode& mode)
{
    records_.takeCurrentPlayer();
    switch (mode.entry) {
    case ModeEntry::QuestMap: return continueQuest(1);
    case ModeEntry::SavedLevel: return startPuzzle(savedPuzzleLevel());
    case ModeEntry::Continued: return startEndless(mode.number);
    default: return startRound(mode.number);
    }
}

// The endless modes go on from the player's record; a player without one
// begins a new game. Without a saved board of the mode the game is new to
// the tips, whatever the player has played in the other modes.
bool PlayState::startEndless(int mode)
{
    // The record is read once: reading a damaged one may move it aside.
    if (const std::optional<SavedRecord> record = savedRecord()) {
        enterMode(mode);
        const Resumed resumed = loadGame(*record);
        if (resumed == Resumed::Board)
            clearTipsOnModeEntry();
        else
            clearTipsForNewGame();
        return resumed != Resumed::Failed;
    }
    newGame(mode, 1);
    const bool loaded = loadNextMap();
    clearTipsForNewGame();
    return loaded;
}

// A round is new every time; its tips come on the player's first round
// only (no best round kept yet).
bool PlayState::startRound(int mode)
{
    newGame(mode, 1);
    lives = wands = 0;
    const std::optional<SavedRecord> record = savedRecord();
    const bool loaded = loadNextMap();
    clearTipsForNewGame();
    int SavedRecord::*best = field.mode().bestRound;
    quietTips_ = record && best && (*record).*best > 0;
    return loaded;
}

int PlayState::savedPuzzleLevel() const
{
    const std::optional<SavedRecord> record = savedRecord();
    return record ? std::max(record->puzzleLevel, 1) : 1;
}

// Lives 0 is the last life, still played; a game over leaves 255 (-1).
bool questGoesOn(const QuestProgress& quest)
{
    return quest.lives >= 0 && quest.lives < 255 && quest.level >= 1 && quest.level <= QUEST_LEVELS;
}

bool PlayState::loadNextMap()
{
    if (!loadLevel())
        return false;
    beginLevel();
    return true;
}

// Reads the current level's map into the field. A puzzle past the last
// one ends the puzzles; any other map that is missing or damaged leaves
// the game for the main menu, so no stale board is ever played.
bool PlayState::loadLevel()
{
    const std::string name = levelMapName(field.modeNumber(), level);
    if (!field.mode().refills && !fileExists(name)) {
        view_.openScreen(screen_name::kWinPuzzle);
        return false;
    }
    if (!field.loadMap(name)) {
        GERR_REPORT_FILE("level map cannot be loaded", name.c_str());
        view_.openScreen(screen_name::kMainMenu);
        return false;
    }
    scorer.levelScore = 0;
    scorer.gems = 0;
    return true;
}

void PlayState::playMap(const LevelMap& map, int mode, int levelNumber, bool start)
{
    field.setMode(mode);
    level = levelNumber;
    field.applyMap(map);
    if (start) {
        beginLevel();
        return;
    }
    beginScoring();
    clearLevelEnd();
    field.applyPendingLocks();
}

// A level's end stops the music once, whatever ends it.
void PlayState::stopMusicOnce()
{
    if (musicStopped_)
        return;
    musicStopped_ = true;
    view_.stopMusic();
}

void PlayState::beginScoring()
{
    musicStopped_ = false;
    boardLevel_ = level;
    hintedMove = 0;
    pendingTips_.clear();
    scorer.beginLevel(level);
    stats = {};
}

void PlayState::countCascade(int rounds) { stats.longestCascade = std::max(stats.longestCascade, rounds); }

void PlayState::countGroup(int gifts) { stats.largestGroup = std::max(stats.largestGroup, gifts); }

void PlayState::beginLevel()
{
    readTipsSetting();
    beginScoring();
    clearLevelEnd();
    const PlayMode& mode = field.mode();
    if (!mode.refills) {
        // Played exactly as stored.
        field.applyPendingLocks();
    } else {
        startClock();
        prepareGeneratedLevel();
        field.fillEmptyCells();
        field.prepareBoard();
    }
    view_.showNumbers();
}

void PlayState::startClock()
{
    if (field.mode().clock == ModeClock::None)
        return;
    const bool relaxed = field.mode().clock == ModeClock::Level && settings_.relaxedClock();
    field.startClock(questTimeLimit(field.clock().mapTimeLimit, relaxed));
    relaxedQuest = relaxedQuest || relaxed;
}

void PlayState::prepareGeneratedLevel()
{
    setGeneratedLevel(field, level);
    if (!hasGoalBar())
        return;
    scorer.goal = goalFor(level);
    scorer.progress = 0.0f;
}

// A round played again is a new round.
bool PlayState::restartLevel()
{
    if (field.mode().goal == LevelGoal::None)
        return startRound(field.modeNumber());
    return loadNextMap();
}

void PlayState::moveGoalBar()
{
    if (!hasGoalBar())
        return;
    const float share = std::min(scorer.pendingProgress, static_cast<float>(scorer.goal) / kGoalBarFrames);
    if (share > 0.0f) {
        scorer.progress += share;
        scorer.pendingProgress -= share;
    }
}

void PlayState::stepField(int ms)
{
    if (won || failed)
        return;
    tipOpened_ = false;
    field.update(ms);
    saved = false;
    // The music stops as the goal is met, before the board has settled.
    if (field.levelPlay().done)
        stopMusicOnce();
    if (field.currentMove().busy)
        hintedMove = 0;
    // A balloon opens once the board rests and what the move set flying
    // (layers, gems, points) has landed.
    if (!pendingTips_.empty() && field.lastFrame().rested && effects_.settled() && !tipOpened_ && !won) {
        const PendingTip tip = pendingTips_.front();
        pendingTips_.erase(pendingTips_.begin());
        openTip(tip.tip, tip.x, tip.y);
    }
}

// A level that has ended (won, or a puzzle without a move) keeps its
// board as it ended: undoing there would show a board the end is not of.
void PlayState::undo()
{
    if (!boardClosed())
        field.undo();
}

void PlayState::clearTipsOnModeEntry()
{
    quietTips_ = false;
    tipShown.fill(false);
    tipShown[shown(Tip::FirstMove)] = tipShown[shown(Tip::FirstLayer)] = tipShown[shown(Tip::FirstGem)] = true;
    tipShown[shown(Tip::TimeRunningLow)] = level > 10;
}

void PlayState::clearTipsForNewGame()
{
    quietTips_ = false;
    tipShown.fill(false);
    tipShown[shown(Tip::FirstMove)] = tipShown[shown(Tip::FirstLayer)] = tipShown[shown(Tip::FirstGem)] = level > 1;
    tipShown[shown(Tip::TimeRunningLow)] = level > 10;
}

int PlayState::playingSeconds() const
{
    const LevelClock& clock = field.clock();
    return field.playsAgainstClock() ? (clock.timeLimit - clock.timeLeft) / 1000 : field.levelPlay().elapsed / 1000;
}

void PlayState::spendWand()
{
    --wands;
    armed = false;
    view_.wandSpent();
    view_.showNumbers();
}

void PlayState::addWand()
{
    ++wands;
    view_.showNumbers();
}

bool PlayState::goalReached() const { return scorer.progress > static_cast<float>(scorer.goal); }

void PlayState::fillGoal()
{
    scorer.progress = static_cast<float>(scorer.goal);
    scorer.pendingProgress = 0.0f;
}

// The swap-back tip comes at every swap back of level 1, the others once.
bool PlayState::tipDue(Tip tip) const
{
    if (quietTips_ || tipSection(tip) < 0 || tipSection(tip) >= TIPS)
        return false;
    return tip == Tip::SwapBack ? level == 1 : !tipShown[shown(tip)];
}

// A balloon never stops a move halfway: one asked for while the board
// moves opens once it has come to rest.
bool PlayState::showTip(Tip tip, int x, int y)
{
    if (!tipDue(tip))
        return false;
    tipShown[shown(tip)] = true;
    if (boardMoving()) {
        pendingTips_.push_back({ tip, x, y });
        return false;
    }
    return openTip(tip, x, y);
}

bool PlayState::boardMoving() const
{
    const MoveState& move = field.currentMove();
    return move.busy || move.moveMade || move.pendingSwapBack >= 0;
}

bool PlayState::openTip(Tip tip, int x, int y)
{
    scorer.messageTimer = MESSAGE_HIDDEN_MS;
    tipOpened_ = view_.openTutorial(tip, x, y);
    return tipOpened_;
}

void PlayState::reportWon()
{
    const bool first = !won;
    won = true;
    if (first)
        view_.levelEnded(true);
}

void PlayState::clearLevelEnd() { won = failed = noMoves_ = false; }

void PlayState::reportNoMoves()
{
    noMoves_ = true;
    reportFailed();
}

void PlayState::reportFailed()
{
    const bool first = !failed;
    failed = true;
    if (first)
        view_.levelEnded(false);
}

void PlayState::addLife()
{
    ++lives;
    view_.showNumbers();
}
