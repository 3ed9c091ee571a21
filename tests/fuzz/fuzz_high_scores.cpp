// Any "game.ini" as the modes' high-score tables: every table reads best
// first or empty with every name cut to fit, a new score enters the table
// of the mode the first byte picks at its rank, a raised row moves up
// without a second copy, and the tables written back read back the same (a
// file that is no text is never written).
#include "fuzz_fresh_state.h"
#include "foundation/ini.h"
#include "fuzz_file_ops.h"
#include "fuzz_scratch_file.h"
#include "game/board/play_modes.h"
#include "game/program_state.h"
#include "menu/widget.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

bool sameTable(const HighScoreTable& a, const HighScoreTable& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), [](const HighScore& x, const HighScore& y) {
        return x.score == y.score && std::strcmp(x.name, y.name) == 0;
    });
}

bool wellFormed(const HighScoreTable& table)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (std::memchr(table[i].name, 0, sizeof table[i].name) == nullptr || table[i].score < 0 ||
            (i > 0 && table[i].score > table[i - 1].score))
            return false;
    return true;
}

long playerRows(const HighScoreTable& table)
{
    return std::count_if(table.begin(), table.end(),
                         [](const HighScore& entry) { return std::strcmp(entry.name, "Player") == 0; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    static NoSyncFileOps ops;
    static const bool installed = (platform::setFileOps(&ops), true);
    (void)installed;
    if (!writeScratchFile("game.ini", data, size))
        return 0;
    iniRelease();
    readHighScores();
    std::vector<const PlayMode*> modes;
    for (const PlayMode& mode : playModes()) {
        if (!wellFormed(highScoreTable(mode)))
            __builtin_trap();
        if (mode.highScores)
            modes.push_back(&mode);
    }
    if (modes.empty())
        return 0;
    const PlayMode& mode = *modes[size > 0 ? data[0] % modes.size() : 0];
    // The score to enter from the last bytes.
    std::int32_t score = 0;
    if (size >= sizeof score)
        std::memcpy(&score, data + size - sizeof score, sizeof score);
    copyText(CurrentPlayerName, "Player");
    // A file that is no text is left as it is: nothing is written back.
    const bool writable = iniFileIsText("game.ini");
    const HighScoreTable& table = highScoreTable(mode);
    const int rank = addHighScore(mode, score);
    if (rank >= 0 && (table[static_cast<std::size_t>(rank)].score != score ||
                      std::strcmp(table[static_cast<std::size_t>(rank)].name, "Player") != 0))
        __builtin_trap();
    if (rank >= 0 && score < std::numeric_limits<std::int32_t>::max()) {
        const long rows = playerRows(table);
        const int raised = raiseHighScore(mode, score, score + 1);
        if (raised < 0 || raised > rank || table[static_cast<std::size_t>(raised)].score != score + 1 ||
            playerRows(table) != rows || !wellFormed(table))
            __builtin_trap();
    }
    std::vector<HighScoreTable> written;
    for (const PlayMode* each : modes)
        written.push_back(highScoreTable(*each));
    iniRelease();
    readHighScores();
    for (std::size_t i = 0; i < modes.size(); ++i)
        if (rank >= 0 && writable && !sameTable(written[i], highScoreTable(*modes[i])))
            __builtin_trap();
    iniRelease();
    return 0;
}
