// Any "data\common.ini" as the board's tuning: a level of the action mode
// (no time limit ends it) starts, settles and takes a few moves with the
// board's rules holding every frame.
#include "fuzz_fresh_state.h"
#include "effects/field_effects.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "fuzz_play.h"
#include "fuzz_scratch_file.h"
#include "game/board/field_media.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    static const bool levelWritten = writeFuzzLevel("data/fuzz.map");
    if (!levelWritten || !writeScratchFile("data/common.ini", data, size))
        return 0;
    iniRelease();
    NoFieldMedia media;
    NoFieldEffects effects;
    HeadlessGame game(media, effects);
    if (!game.startLevel("data\\fuzz.map", MODE_ACTION, 1, true))
        __builtin_trap();
    playAndCheck(game, 3);
    // What the input allocated goes with it, so that the leak check has
    // nothing to look for.
    iniRelease();
    gerrClose();
    return 0;
}
