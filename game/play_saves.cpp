// The play state's saved games: the current player's record and the
// mode's board, saved at the moments the game chooses and restored when a
// mode is entered.
#include "game/play_state.h"

#include "foundation/current_language.h"
#include "foundation/ini.h"
#include "game/episodes.h"
#include "game/generated_levels.h"
#include "game/player_files.h"
#include "game/player_names.h"
#include "game/program_state.h"
#include "game/tips_setting.h"
#include "graphics/font.h"
#include "platform/message_box.h"
#include "platform/paths.h"

#include <algorithm>
#include <optional>

namespace {

// The current player's files; none for a player whose name cannot name a
// file (such a player plays without saves).
std::optional<PlayerFiles> currentFiles()
{
    // A name that fails the check gives no files, so every save and load below treats that player
    // as having none.
    if (!isValidPlayerName(CurrentPlayerName))
        return std::nullopt;
    return PlayerFiles(CurrentPlayerName);
}

}  // namespace

std::optional<SavedRecord> PlayState::savedRecord() const
{
    auto files = currentFiles();
    // No record file gives nullopt rather than the defaults.
    if (!files || !files->hasRecord())
        return std::nullopt;
    return files->readRecord();
}

void PlayState::saveGame()
{
    // Gems still in flight are credited first, so the saved score and gem count include them.
    effects_.creditGemsInFlight();
    save(true);
}

void PlayState::saveLevelEnd()
{
    // The board goes only after the record was written; a failed save leaves the old board in
    // place. The second currentFiles() has a value here, because save returns true only with
    // files.
    if (save(false))
        currentFiles()->deleteBoard(field.mode);
}

bool PlayState::save(bool withBoard)
{
    auto files = currentFiles();
    // A play state starts at level 0, so a level below 1 means no game begun.
    if (!files || level < 1)
        return false;  // no player with files, or no game begun
    SavedRecord record = files->readRecord();
    storeProgress(record);
    record.tipsOff = !ShowTips;
    const LevelMap board = field.toLevelMap();
    saved = files->save(record, field.mode, withBoard && modeHasBoard(field.mode) ? &board : nullptr);
    // The flag is never cleared here, so the message shows at most once for this play state.
    if (!saved && !saveFailureTold_) {
        // Said once, where the player sees it, instead of playing on unsaved.
        saveFailureTold_ = true;
        const std::string text = textAsRead(iniGetString("data\\language.ini", "game", "savefailed")) + "\n" +
                                 platform::resolvePath(files->failedFile());
        const std::string title = textAsRead(iniGetString("data\\language.ini", "game", "savefailedtitle"));
        platform::showMessageBox(text.c_str(), title.c_str(), currentLanguage().codePage);
    }
    return saved;
}

void PlayState::storeProgress(SavedRecord& record)
{
    // Elapsed time is kept in ms and saved in whole seconds: 65 432 ms is saved as 65.
    const int elapsedSeconds = field.elapsed / 1000;
    const int progress = static_cast<int>(scorer.progress);
    switch (field.mode) {
    case MODE_PUZZLE:
        record.puzzleLevel = level;
        break;
    case MODE_ACTION:
        record.action = { level, scorer.score, wands, elapsedSeconds, scorer.gems, scorer.levelScore, progress,
                          scorer.collectorFilled };
        break;
    case MODE_CUBE:
        // The cube mode saves no wands.
        record.cube = { level, scorer.score, 0, elapsedSeconds, scorer.gems, scorer.levelScore, progress,
                        scorer.collectorFilled };
        break;
    default:
        // The larger of the two is kept, so replaying an earlier quest level never lowers the
        // highest level reached.
        highestQuestLevel = std::max(highestQuestLevel, record.quest.highestLevel);
        record.quest = { level, scorer.score, wands, field.timeLeft / 1000, scorer.gems, scorer.levelScore, lives,
                         scorer.collectorFilled, highestQuestLevel };
        record.questRelaxed = relaxedQuest;
        break;
    }
}

PlayState::Resumed PlayState::loadGame(const SavedRecord& record)
{
    won = failed = false;
    ShowTips = !record.tipsOff;
    const bool keepsBoards = restoreProgress(record);
    auto files = currentFiles();
    // A board is looked for only when the mode keeps boards and the player has files.
    const std::optional<LevelMap> board = keepsBoards && files ? files->loadBoard(field.mode) : std::nullopt;
    if (!board)
        return loadNextMap() ? Resumed::LevelAnew : Resumed::Failed;
    restoreBoard(*board);
    return Resumed::Board;
}

// The mode's fields of the record; false when the mode keeps no more than
// its level (the puzzles).
bool PlayState::restoreProgress(const SavedRecord& record)
{
    switch (field.mode) {
    case MODE_PUZZLE:
        level = std::max(record.puzzleLevel, 1);
        return false;
    case MODE_QUEST: {
        const QuestProgress& q = record.quest;
        // The level is clamped to 1..QUEST_LEVELS, so even a damaged record names a real quest
        // level.
        level = std::clamp(q.level, 1, QUEST_LEVELS);
        scorer.score = q.score;
        wands = q.wands;
        lives = q.lives;
        highestQuestLevel = q.highestLevel;
        relaxedQuest = record.questRelaxed;
        // The saved gems, level score and collector are written after beginScoring, so they are
        // the values that remain.
        beginScoring();
        scorer.gems = q.gems;
        scorer.levelScore = q.levelScore;
        // Capped at the collector's current slot count.
        scorer.collectorFilled = std::min(q.collectorFilled, scorer.collectorSlots);
        // Kept until restoreBoard, which applies it only when a quest board is loaded.
        savedTimeLeft_ = q.timeLeftSeconds;
        return true;
    }
    default: {
        const EndlessProgress& p = field.mode == MODE_CUBE ? record.cube : record.action;
        level = std::max(p.level, 1);
        scorer.score = p.score;
        wands = field.mode == MODE_ACTION ? p.wands : 0;
        beginScoring();
        prepareGeneratedLevel();
        // Back to ms with the fraction lost: 65 seconds become 65 000.
        field.elapsed = p.elapsedSeconds * 1000;
        scorer.gems = p.gems;
        scorer.levelScore = p.levelScore;
        scorer.progress = static_cast<float>(p.progress);
        scorer.collectorFilled = std::min(p.collectorFilled, scorer.collectorSlots);
        return true;
    }
    }
}

// The saved board continues exactly as it was: it is not prepared again.
void PlayState::restoreBoard(const LevelMap& board)
{
    // The elapsed time set by restoreProgress is carried across applyMap and put back afterwards.
    const int elapsed = field.elapsed;
    field.applyMap(board);
    field.elapsed = elapsed;
    field.done = false;
    if (field.mode == MODE_QUEST) {
        field.applyPendingLocks();
        // A saved 0 keeps the timer the map set; otherwise seconds become ms.
        if (savedTimeLeft_ != 0)
            field.timeLeft = savedTimeLeft_ * 1000;
    }
    // The lives already earned are counted again from the score by integer division, so a loaded
    // game does not grant them a second time.
    scorer.bonusLivesGiven = scorer.score / BONUS_LIFE_POINTS;
    scorer.messageTimer = MESSAGE_HIDDEN_MS;
    view_.showNumbers();
    view_.gameLoaded();
}

void PlayState::readTipsSetting()
{
    // Without a saved record the current setting stays.
    if (const std::optional<SavedRecord> record = savedRecord())
        ShowTips = !record->tipsOff;
}

void PlayState::enterHighScore() { addHighScore(scorer.score, field.mode == MODE_QUEST && relaxedQuest); }
