// Feeds arbitrary bytes to a player's saved-game record and quest board as
// the game reads them: what is read must encode and decode back the same,
// and a board is given only with the record it was saved with.
#include "fuzz_fresh_state.h"
#include "game/board/game_field.h"
#include "game/player_files.h"
#include "fuzz_scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    // A record copied aside by an earlier input would change what this
    // one does: every input starts with an empty folder.
    std::filesystem::remove_all("data/profiles");
    std::filesystem::create_directories("data/profiles");
    // The first bytes (up to a whole record of the older layout, as the
    // corpora hold them) are the record, the rest the quest board.
    const std::size_t recordSize = size < OLDER_SAVED_RECORD_SIZE ? size : OLDER_SAVED_RECORD_SIZE;
    if (!writeScratchFile("data/profiles/Fuzz.sav", data, recordSize) ||
        !writeScratchFile("data/profiles/Fuzzquest.map", data + recordSize, size - recordSize))
        return 0;
    PlayerFiles files("Fuzz");
    const SavedRecord record = files.readRecord();
    const auto bytes = encodeSavedRecord(record);
    SavedRecord again;
    if (!decodeSavedRecord(bytes, again) || encodeSavedRecord(again) != bytes)
        std::abort();
    if (const std::optional<LevelMap> board = files.loadBoard(MODE_QUEST)) {
        if (recordSize < OLDER_SAVED_RECORD_SIZE && record.quest.level != 1)
            std::abort();  // a cut record's mark differs from any whole one's
        LevelMap copy;
        std::string problem;
        const std::vector<unsigned char> encoded = encodeLevelMap(*board);
        if (!decodeLevelMap(encoded, copy, problem) || encodeLevelMap(copy) != encoded)
            std::abort();
    }
    return 0;
}
