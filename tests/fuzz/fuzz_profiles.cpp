// Reads an arbitrary "profiles.ini" as the player list and the current
// player, then chooses, adds and deletes players. Traps when a name that
// cannot name files becomes usable or current, when a deletion removes
// any file but the four of the player deleted, or when the rewritten file
// reads back as another list.
#include "fuzz_fresh_state.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "fuzz_file_ops.h"
#include "fuzz_scratch_file.h"
#include "game/player_files.h"
#include "game/player_list.h"
#include "game/player_names.h"
#include "game/program_state.h"
#include "platform/paths.h"
#include "platform/text_compare.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every removal but the saves' own temporary files recorded.
class RecordingFileOps final : public NoSyncFileOps {
public:
    int remove(const std::string& path) override
    {
        if (!path.ends_with(".saving"))
            removed.insert(path);
        return NoSyncFileOps::remove(path);
    }

    std::set<std::string> removed;
};

void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

bool currentNameIsUsable(const PlayerList& players)
{
    if (!CurrentPlayerName[0])
        return true;
    const int listed = players.find(CurrentPlayerName);
    return isValidPlayerName(CurrentPlayerName) && players.usable(listed) && players.name(listed) == CurrentPlayerName;
}

void checkList(const PlayerList& players)
{
    for (int i = 0; i < players.count(); ++i) {
        check(!players.name(i).empty());
        check(!players.usable(i) || (isValidPlayerName(players.name(i)) && players.find(players.name(i)) == i));
    }
    check(currentNameIsUsable(players));
}

void giveFiles(std::string_view name)
{
    for (const std::string& file : PlayerFiles(std::string(name)).files())
        writeScratchFile(platform::resolvePath(file).c_str(), nullptr, 0);
}

std::set<std::string> filesOf(std::string_view name)
{
    std::set<std::string> files;
    for (const std::string& file : PlayerFiles(std::string(name)).files())
        files.insert(platform::resolvePath(file));
    return files;
}

// The list as the file holds it now.
PlayerList reread()
{
    iniRelease();
    PlayerList players;
    players.read();
    return players;
}

bool sameList(const PlayerList& a, const PlayerList& b)
{
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i)
        if (a.name(i) != b.name(i) || a.usable(i) != b.usable(i))
            return false;
    return true;
}

// Deletes a player of the list; a usable one loses exactly its four
// files, which it is given first, and a neighbour keeps its own.
void deleteOne(PlayerList& players, RecordingFileOps& ops, int victim)
{
    const std::string name = players.name(victim);
    const bool usable = players.usable(victim);
    std::filesystem::create_directories("data/profiles");
    if (usable)
        giveFiles(name);
    const int neighbour = victim + 1 < players.count() ? victim + 1 : victim - 1;
    const bool neighbourKept = neighbour >= 0 && players.usable(neighbour);
    if (neighbourKept)
        giveFiles(players.name(neighbour));
    const std::set<std::string> neighbourFiles = neighbourKept ? filesOf(players.name(neighbour)) : std::set<std::string> {};
    ops.removed.clear();
    players.remove(victim);
    check(ops.removed == (usable ? filesOf(name) : std::set<std::string> {}));
    for (const std::string& file : neighbourFiles)
        check(platform::fileExistsOnDisk(file));
    check(sameList(players, reread()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    static RecordingFileOps ops;
    static const bool installed = (platform::setFileOps(&ops), true);
    (void)installed;
    std::filesystem::remove_all("data");
    platform::forgetDirectoryListings();
    if (!writeScratchFile(PROFILES_INI, data, size))
        return 0;
    iniRelease();

    readCurrentPlayer();
    PlayerList players;
    players.read();
    checkList(players);

    for (int i = 0; i < players.count(); ++i) {
        const bool chosen = players.choose(i);
        check(chosen == players.usable(i));
        check(!chosen || (CurrentPlayer == i && players.name(i) == CurrentPlayerName));
    }

    // A name to add from the first bytes, as the name entry could pass.
    const std::string wanted(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 9));
    const int before = players.count();
    const int added = players.add(wanted);
    check(added < 0 || (isValidPlayerName(wanted) && sameTextIgnoringCase(players.name(added), wanted) &&
                        players.name(added) == CurrentPlayerName));
    check(added >= 0 || !isValidPlayerName(wanted) || before >= MAX_PLAYERS);
    check(added < 0 || sameList(players, reread()));
    checkList(players);

    if (players.count() > 0)
        deleteOne(players, ops, size % static_cast<std::size_t>(players.count()));
    checkList(players);

    gerrClose();
    std::remove("gerr.log");
    return 0;
}
