#pragma once
// The saved-game record of a player: the progress of the modes, the tips
// setting, whether the quest game is a relaxed one, the best Blitz round
// and the gems' points of the level under way in the quest, action and
// cube, 59 bytes with big-endian numbers. The records before the relaxed
// clock (46 bytes, the quest then always timed), before Blitz (47) and
// before the gems' points (50) read as whole.

#include <array>
#include <cstdint>
#include <span>

constexpr std::size_t SAVED_RECORD_SIZE = 59;
constexpr std::size_t OLDER_SAVED_RECORD_SIZE = 46;
// The sizes the game has written: the oldest, before Blitz, before the
// gems' points, and now.
constexpr std::array<std::size_t, 4> SAVED_RECORD_SIZES = { OLDER_SAVED_RECORD_SIZE, 47, 50, SAVED_RECORD_SIZE };
// Each mode's level is kept in a byte: the endless modes count no further.
constexpr int MAX_SAVED_LEVEL = 255;

// The action and cube modes.
struct EndlessProgress {
    int level = 1;
    int score = 0;
    int wands = 0;  // stored for the action mode only
    int elapsedSeconds = 0;
    int gems = 0;
    int levelScore = 0;
    int progress = 0;
    int collectorFilled = 0;
    int gemPoints = 0;  // of the level under way
};

struct QuestProgress {
    int level = 1;
    int score = 0;
    int wands = 0;
    int timeLeftSeconds = 0;
    int gems = 0;
    int levelScore = 0;
    int lives = 0;  // a byte: the -1 of a game over is stored as 255
    int collectorFilled = 0;
    int highestLevel = 0;
    int gemPoints = 0;  // of the level under way
};

struct SavedRecord {
    int puzzleLevel = 1;
    EndlessProgress action;
    QuestProgress quest;
    EndlessProgress cube;
    bool tipsOff = false;
    bool questRelaxed = false;  // a level of the quest game began with the relaxed clock
    int blitzBest = 0;  // the player's best Blitz round
};

// Numbers that do not fit their fields are stored as the largest that
// does (a score never wraps to a small one); lives keep their low byte.
std::array<unsigned char, SAVED_RECORD_SIZE> encodeSavedRecord(const SavedRecord& record);
// Reads as many whole fields as the bytes hold; the others keep their
// defaults. True when the record was whole (or the whole older one).
bool decodeSavedRecord(std::span<const unsigned char> bytes, SavedRecord& record);

// Where a mode's fields lie in the record.
struct RecordFields {
    std::size_t offset, size;
};
constexpr RecordFields ACTION_FIELDS { 1, 15 }, QUEST_FIELDS { 16, 15 }, CUBE_FIELDS { 31, 14 };

// The mark of a mode's fields exactly as stored: a saved board carries the
// mark of the fields it was saved with, which saves of the other modes
// leave alone.
std::array<std::uint8_t, 8> fieldsMark(std::span<const unsigned char> recordBytes, RecordFields fields);
