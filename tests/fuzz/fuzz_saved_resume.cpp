// Any saved record and board of a player, resumed as the game resumes it:
// the first byte picks the mode (quest, puzzle, action, cube), the next
// bytes are the record, the rest the mode's board. The game goes on for a
// few moves with the board's rules holding every frame, then saves, and
// the record reads back with the level the game was at.
#include "fuzz_fresh_state.h"
#include "effects/field_effects.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "fuzz_file_ops.h"
#include "fuzz_play.h"
#include "fuzz_scratch_file.h"
#include "game/board/episodes.h"
#include "game/board/field_media.h"
#include "game/board/play_modes.h"
#include "game/player_files.h"
#include "game/player_records.h"
#include "game/program_state.h"
#include "menu/widget.h"
#include "platform/paths.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The same small level as every quest level, the first puzzles and the
// bases of the endless modes.
bool writeLevels()
{
    std::filesystem::create_directories("data/levels/quest");
    std::filesystem::create_directories("data/levels/puzzle");
    if (!writeFuzzLevel("data/levels/baseaction.map"))
        return false;
    std::vector<unsigned char> map;
    platform::readWholeFile("data/levels/baseaction.map", map);
    std::vector<std::string> paths = { "data/levels/basecube.map" };
    for (int i = 1; i <= QUEST_LEVELS; ++i)
        paths.push_back("data/levels/quest/level" + std::to_string(i) + ".map");
    for (int i = 1; i <= 3; ++i)
        paths.push_back("data/levels/puzzle/puzzle" + std::to_string(i) + ".map");
    return std::all_of(paths.begin(), paths.end(),
                       [&](const std::string& path) { return writeScratchFile(path.c_str(), map.data(), map.size()); });
}

bool enterMode(HeadlessGame& game, int mode)
{
    switch (mode) {
    case MODE_QUEST:
        return game.continueQuest(1);
    case MODE_PUZZLE:
        return game.startPuzzle(game.savedPuzzleLevel());
    case MODE_ACTION:
        return game.startMode(playMode(MODE_ACTION));
    default:
        return game.startMode(playMode(MODE_CUBE));
    }
}

int savedLevel(const SavedRecord& record, int mode)
{
    switch (mode) {
    case MODE_QUEST:
        return record.quest.level;
    case MODE_PUZZLE:
        return record.puzzleLevel;
    case MODE_ACTION:
        return record.action.level;
    default:
        return record.cube.level;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    static NoSyncFileOps ops;
    static const bool ready = (platform::setFileOps(&ops), writeLevels());
    if (!ready || size == 0)
        return 0;
    const int mode = data[0] % 4;
    ++data, --size;
    // A record of the older layout, as the corpora hold them, then the board.
    const std::size_t recordSize = std::min(size, OLDER_SAVED_RECORD_SIZE);
    std::filesystem::remove_all("data/profiles");
    std::filesystem::create_directories("data/profiles");
    PlayerFiles files("Fuzz");
    if (!writeScratchFile("data/profiles/Fuzz.sav", data, recordSize) ||
        (modeHasBoard(mode) && !writeScratchFile(platform::resolvePath(files.boardPath(mode)).c_str(),
                                                 data + recordSize, size - recordSize)))
        return 0;
    platform::forgetDirectoryListings();
    copyText(CurrentPlayerName, "Fuzz");

    NoFieldMedia media;
    NoFieldEffects effects;
    PlayerRecords records;
    HeadlessGame game(media, effects, records);
    if (enterMode(game, mode)) {
        playAndCheck(game, 2);
        game.saveGame();
        if (game.saved && game.level <= 255 && savedLevel(files.readRecord(), mode) != game.level)
            __builtin_trap();
    }
    iniRelease();
    gerrClose();
    std::remove("gerr.log");
    return 0;
}
