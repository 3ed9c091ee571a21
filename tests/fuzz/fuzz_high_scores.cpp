// Any "game.ini" as the high-score table: every name is cut to fit, a new
// score enters at its rank, and the table written back reads back the same
// (a file that is no text is never written).
#include "fuzz_fresh_state.h"
#include "foundation/ini.h"
#include "fuzz_file_ops.h"
#include "fuzz_scratch_file.h"
#include "game/program_state.h"
#include "menu/widget.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

bool sameTable(const HighScore* a, const HighScore* b)
{
    return std::equal(a, a + HIGH_SCORE_COUNT, b, [](const HighScore& x, const HighScore& y) {
        return x.score == y.score && std::strcmp(x.name, y.name) == 0;
    });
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
    for (const HighScore& entry : HighScores)
        if (std::memchr(entry.name, 0, sizeof entry.name) == nullptr)
            __builtin_trap();
    // The score to enter from the last bytes, the player from the first.
    std::int32_t score = 0;
    if (size >= sizeof score)
        std::memcpy(&score, data + size - sizeof score, sizeof score);
    copyText(CurrentPlayerName, "Player");
    // A file that is no text is left as it is: nothing is written back.
    const bool writable = iniFileIsText("game.ini");
    const int rank = addHighScore(score);
    if (rank >= 0 && (HighScores[rank].score != score || std::strcmp(HighScores[rank].name, "Player") != 0))
        __builtin_trap();
    HighScore written[HIGH_SCORE_COUNT];
    std::copy(std::begin(HighScores), std::end(HighScores), written);
    iniRelease();
    readHighScores();
    if (rank >= 0 && writable && !sameTable(written, HighScores))
        __builtin_trap();
    iniRelease();
    return 0;
}
