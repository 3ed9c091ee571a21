#include "game/program_state.h"

#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "game/player_list.h"
#include "menu/widget.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

HighScore HighScores[HIGH_SCORE_COUNT];
int CurrentPlayer = -1;
char CurrentPlayerName[PLAYER_NAME_SIZE] = {};

namespace {

constexpr const char* kGameIni = "game.ini";

std::string numbered(const char* stem, int i) { return stem + std::to_string(i); }

}  // namespace

void readHighScores()
{
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        copyText(HighScores[i].name, iniGetString(kGameIni, "highscores", numbered("name", i).c_str()));
        HighScores[i].score = iniGetInt(kGameIni, "highscores", numbered("score", i).c_str());
        const std::string_view mark = iniGetString(kGameIni, "highscores", numbered("relaxed", i).c_str());
        HighScores[i].relaxed = mark == "1";
    }
}

// The table in one write: a stop midway never leaves it half shifted. A
// file that cannot be read as text is left as it is.
void writeHighScores()
{
    if (!iniFileIsText(kGameIni))
        return;
    IniBatch batch;
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        iniSetString(kGameIni, "highscores", numbered("name", i).c_str(), HighScores[i].name);
        iniSetInt(kGameIni, "highscores", numbered("score", i).c_str(), HighScores[i].score);
        // A mark is written where there is one, or where one was.
        const std::string mark = numbered("relaxed", i);
        if (HighScores[i].relaxed || *iniGetString(kGameIni, "highscores", mark.c_str()))
            iniSetInt(kGameIni, "highscores", mark.c_str(), HighScores[i].relaxed ? 1 : 0);
    }
}

int addHighScore(std::int32_t score, bool relaxed)
{
    const auto rank = std::find_if(std::begin(HighScores), std::end(HighScores),
                                   [score](const HighScore& entry) { return entry.score <= score; });
    if (rank == std::end(HighScores))
        return -1;
    std::move_backward(rank, std::end(HighScores) - 1, std::end(HighScores));
    copyText(rank->name, CurrentPlayerName);
    rank->score = score;
    rank->relaxed = relaxed;
    writeHighScores();
    return static_cast<int>(rank - std::begin(HighScores));
}

void readCurrentPlayer()
{
    CurrentPlayer = iniGetInt(PROFILES_INI, "main", "current");
    CurrentPlayerName[0] = 0;
    PlayerList players;
    players.read();
    if (CurrentPlayer < 0 || CurrentPlayer >= players.count())
        return;
    if (players.usable(CurrentPlayer))
        copyText(CurrentPlayerName, players.name(CurrentPlayer).c_str());
    else
        GERR_REPORT("profiles.ini: the current player is unusable (not a safe file name, or another spelling of an earlier player); a name is asked for");
}
