#include "game/program_state.h"

#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "game/board/play_modes.h"
#include "game/player_list.h"
#include "game/player_names.h"
#include "menu/widget.h"
#include "platform/code_page_text.h"
#include "platform/working_folder.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

int CurrentPlayer = -1;
char CurrentPlayerName[PLAYER_NAME_SIZE] = {};

namespace {

using platform::kSettingsFile;

struct SectionScores {
    const char* section;
    HighScoreTable rows;
    bool earlierNames = false;  // a name read from an earlier build's bytes, not yet written back
};

// One table for each section the modes name, in the modes' order.
std::vector<SectionScores>& scoreTables()
{
    static std::vector<SectionScores> tables = [] {
        std::vector<SectionScores> made;
        for (const PlayMode& mode : playModes()) {
            const auto sameSection = [&mode](const SectionScores& table) {
                return std::strcmp(table.section, mode.highScores) == 0;
            };
            if (mode.highScores && std::none_of(made.begin(), made.end(), sameSection))
                made.push_back({ mode.highScores, {} });
        }
        return made;
    }();
    return tables;
}

SectionScores* scoresOf(const PlayMode& mode)
{
    if (!mode.highScores)
        return nullptr;
    for (SectionScores& table : scoreTables())
        if (std::strcmp(table.section, mode.highScores) == 0)
            return &table;
    return nullptr;
}

std::string numbered(const char* stem, int i) { return stem + std::to_string(i); }

// The row's name: the first 15 characters of a UTF-8 name, never cut
// inside one.
void setRowName(HighScore& row, std::string_view name)
{
    copyText(row.name, std::string(platform::firstCharacters(name, HIGH_SCORE_NAME_CHARACTERS)).c_str());
}

// A score as the table writes it, a whole number from 0 up; a missing one
// is 0.
bool readScore(std::string_view text, std::int32_t& score)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    score = 0;
    if (text.empty())
        return true;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    return error == std::errc() && end == text.data() + text.size() && score >= 0;
}

// False when the section's scores are damaged. A name in an earlier
// build's bytes sets earlierNames.
bool readTable(const char* section, HighScoreTable& rows, bool& earlierNames)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        HighScore& entry = rows[i];
        entry = {};
        const int row = static_cast<int>(i);
        if (!readScore(iniGetString(kSettingsFile, section, numbered("score", row).c_str()), entry.score) ||
            (i > 0 && entry.score > rows[i - 1].score))
            return false;
        const std::string_view stored = iniGetString(kSettingsFile, section, numbered("name", row).c_str());
        setRowName(entry, nameFromFile(stored, &earlierNames));
        const std::string_view mark = iniGetString(kSettingsFile, section, numbered("relaxed", row).c_str());
        entry.relaxed = mark == "1";
    }
    return true;
}

void writeTable(IniBatch& batch, const SectionScores& table)
{
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const HighScore& entry = table.rows[i];
        const int row = static_cast<int>(i);
        batch.setString(kSettingsFile, table.section, numbered("name", row).c_str(), entry.name);
        batch.setInt(kSettingsFile, table.section, numbered("score", row).c_str(), entry.score);
        // A mark is written where there is one, or where one was.
        const std::string mark = numbered("relaxed", row);
        if (entry.relaxed || *iniGetString(kSettingsFile, table.section, mark.c_str()))
            batch.setInt(kSettingsFile, table.section, mark.c_str(), entry.relaxed ? 1 : 0);
    }
}

// The table (every table when none is given) in one write: a stop midway
// never leaves it half shifted; the tables still holding an earlier build's
// names are written (in UTF-8) with it. A file that cannot be read as text
// is left as it is.
void saveTables(const SectionScores* table)
{
    if (!iniFileIsText(kSettingsFile))
        return;
    IniBatch batch;
    for (SectionScores& written : scoreTables())
        if (!table || &written == table || written.earlierNames) {
            writeTable(batch, written);
            written.earlierNames = false;
        }
    // Not kept, the table still stands until the game ends.
    if (!batch.write())
        GERR_REPORT_FILE("high scores not written", kSettingsFile);
}

// The current player's entry before the first whose score is not greater,
// the last entry falling out; the rank, or -1.
int enterRow(HighScoreTable& rows, std::int32_t score, bool relaxed)
{
    const auto rank =
        std::find_if(rows.begin(), rows.end(), [score](const HighScore& entry) { return entry.score <= score; });
    if (rank == rows.end())
        return -1;
    std::move_backward(rank, rows.end() - 1, rows.end());
    *rank = {};
    setRowName(*rank, CurrentPlayerName);
    rank->score = score;
    rank->relaxed = relaxed;
    return static_cast<int>(rank - rows.begin());
}

}  // namespace

const HighScoreTable& highScoreTable(const PlayMode& mode)
{
    static const HighScoreTable none {};
    const SectionScores* table = scoresOf(mode);
    return table ? table->rows : none;
}

HighScoreTable& mutableHighScoreTable(const PlayMode& mode)
{
    static HighScoreTable scratch {};
    if (SectionScores* table = scoresOf(mode))
        return table->rows;
    scratch = {};
    return scratch;
}

void readHighScores()
{
    for (SectionScores& table : scoreTables()) {
        table.earlierNames = false;
        if (readTable(table.section, table.rows, table.earlierNames))
            continue;
        table.rows = {};
        table.earlierNames = false;
        const std::string damage = std::string(kSettingsFile) + ": the high scores of [" + table.section +
                                   "] are damaged (a score that is no whole number from 0 up, or above the one "
                                   "before it); that table starts empty";
        GERR_REPORT(damage.c_str());
    }
}

void writeHighScores() { saveTables(nullptr); }

int addHighScore(const PlayMode& mode, std::int32_t score, bool relaxed)
{
    SectionScores* table = scoresOf(mode);
    if (!table)
        return -1;
    const int rank = enterRow(table->rows, score, relaxed);
    if (rank >= 0)
        saveTables(table);
    return rank;
}

int raiseHighScore(const PlayMode& mode, std::int32_t previous, std::int32_t score)
{
    SectionScores* table = scoresOf(mode);
    if (!table)
        return -1;
    HighScoreTable& rows = table->rows;
    // The name as the table holds it; a row without a name is no one's.
    HighScore player;
    setRowName(player, CurrentPlayerName);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const HighScore& entry) {
        return player.name[0] && std::strcmp(entry.name, player.name) == 0 &&
               (previous >= 0 ? entry.score == previous : entry.score <= score);
    });
    const bool takenOut = row != rows.end();
    if (takenOut) {
        std::move(row + 1, rows.end(), row);
        rows.back() = {};
    }
    const int rank = enterRow(rows, score, false);
    if (rank >= 0 || takenOut)
        saveTables(table);
    return rank;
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
