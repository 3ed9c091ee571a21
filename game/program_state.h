#pragma once
// Program-wide state the start-up reads: the high-score table and the
// current player.

#include <cstdint>

constexpr int HIGH_SCORE_COUNT = 10;
constexpr int HIGH_SCORE_NAME_SIZE = 16;  // 15 characters and the terminator
constexpr int PLAYER_NAME_SIZE = 256;

struct HighScore {
    char name[HIGH_SCORE_NAME_SIZE] = {};
    std::int32_t score = 0;
    bool relaxed = false;  // a quest played with the relaxed clock: the table marks it
};

// Best first.
extern HighScore HighScores[HIGH_SCORE_COUNT];

// Index into the player list of "profiles.ini", -1 for none.
extern int CurrentPlayer;
extern char CurrentPlayerName[PLAYER_NAME_SIZE];

// "game.ini" [highscores] name0..name9 and score0..score9, and relaxed0..
// relaxed9 = 1 for a marked entry. A table without those keys (every
// table before the relaxed clock) reads unmarked, and one that never had
// a marked entry is written without them.
void readHighScores();
void writeHighScores();
// Enters the current player's name (cut to 15 characters) with the score,
// marked or not, before the first entry whose score is not greater, the
// last entry falling out, and saves the table at once so that a crash
// keeps it. A score below all ten changes nothing. The rank (0 the best),
// or -1.
int addHighScore(std::int32_t score, bool relaxed = false);
// "profiles.ini": [main] "current", and that player's name from [users];
// a name that cannot name files leaves the name empty (a player is then
// asked for).
void readCurrentPlayer();
