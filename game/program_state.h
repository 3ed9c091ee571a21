#pragma once
// Program-wide state the start-up reads: the high-score tables of the
// modes and the current player.

#include <array>
#include <cstdint>

struct PlayMode;

constexpr int HIGH_SCORE_COUNT = 10;
// A row keeps the first 15 characters of the name, in UTF-8 (at most four
// bytes each), as many in every language.
constexpr int HIGH_SCORE_NAME_CHARACTERS = 15;
constexpr int HIGH_SCORE_NAME_SIZE = 4 * HIGH_SCORE_NAME_CHARACTERS + 1;
// A valid name in UTF-8: at most three bytes for each of the characters of
// its file name, and the terminator.
constexpr int PLAYER_NAME_SIZE = 1024;

struct HighScore {
    char name[HIGH_SCORE_NAME_SIZE] = {};  // UTF-8
    std::int32_t score = 0;
    bool relaxed = false;  // a quest played with the relaxed clock: the table marks it
};

// Best first.
using HighScoreTable = std::array<HighScore, HIGH_SCORE_COUNT>;

// Index into the player list of "profiles.ini", -1 for none.
extern int CurrentPlayer;
extern char CurrentPlayerName[PLAYER_NAME_SIZE];  // UTF-8

// The table of the mode: one per "game.ini" section a mode names
// (PlayMode::highScores). A mode without a section gets an empty table.
const HighScoreTable& highScoreTable(const PlayMode& mode);
// The same table to change in place (nothing is saved until the next
// write); a mode without a section gets a scratch table nothing reads.
HighScoreTable& mutableHighScoreTable(const PlayMode& mode);

// Each table in its section of "game.ini": name0..name9 (UTF-8) and
// score0..score9, and relaxed0..relaxed9 = 1 for a marked entry. A section
// without those marks (every table before the relaxed clock) reads
// unmarked, and one that never had a marked entry is written without them.
// A name an earlier build wrote in code-page bytes is read as nameFromFile
// reads it; the next save of any table writes such a table in UTF-8 too.
// A missing section, or one whose scores are not whole numbers from 0 up,
// best first, reads as an empty table (the damage said in gerr.log) and
// leaves the other tables as they are.
void readHighScores();
void writeHighScores();
// Enters the current player's name (its first 15 characters) with the
// score, marked or not, into the mode's table before the first entry whose
// score is not greater, the last entry falling out, and saves the table at
// once so that a crash keeps it. A score below all ten, or a mode without a
// table, changes nothing. The rank (0 the best), or -1.
int addHighScore(const PlayMode& mode, std::int32_t score, bool relaxed = false);
// An endless game's one row rises to the score: the current player's row
// that holds previous is taken out, or with previous unknown (-1) the
// player's row with the greatest score not above the score, and the score
// enters anew as addHighScore enters it (a new row where there is no such
// row, as after the game's row fell out of the table). Saved at once. The
// rank, or -1.
int raiseHighScore(const PlayMode& mode, std::int32_t previous, std::int32_t score);
// "profiles.ini": [main] "current", and that player's name from [users];
// a name that cannot name files leaves the name empty (a player is then
// asked for).
void readCurrentPlayer();
