#pragma once
// The players of "profiles.ini": [users] "0", "1", ... in list order up to
// the first empty name, and [main] "current", the index of the current
// player (-1 for none). Choosing, adding and deleting a player change the
// program-wide current player and the file at once.
//
// Names are UTF-8. A name an earlier build wrote in code-page bytes is
// read as nameFromFile reads it (player_names.h); the next write of the
// file (a choice, an addition or a deletion) writes the whole list in
// UTF-8. The player's files keep their names (see playerFileName).
//
// A name from the file that is no valid name (see isValidPlayerName), or
// that repeats an earlier name in another case (two such names are one
// player), stays listed so that the file keeps it, but it is unusable: it
// is never chosen, and deleting it removes only the entry, no file.

#include <string>
#include <string_view>
#include <vector>

constexpr const char* PROFILES_INI = "profiles.ini";
constexpr int MAX_PLAYERS = 19;

class PlayerList {
public:
    void read();
    // One line in the error log for each unusable name.
    void reportUnusable() const;

    int count() const { return static_cast<int>(players_.size()); }
    const std::string& name(int player) const { return players_.at(static_cast<std::size_t>(player)).name; }
    bool usable(int player) const;
    // The first player of that name in any case, -1 when none.
    int find(std::string_view name) const;

    // Makes a usable player current and stores "current"; false otherwise.
    bool choose(int player);
    // A name already listed in any case chooses that player; a new safe
    // name is appended and chosen. The player, or -1 when the name is not
    // safe or the list is full.
    int add(std::string_view name);
    // Deletes the player's four files (only those), drops the entry and
    // rewrites the file. The current player stays the same person; when it
    // is the one deleted, the current name becomes empty.
    void remove(int player);

private:
    struct Player {
        std::string name;
        bool usable = false;
    };

    bool valid(int player) const { return player >= 0 && player < count(); }
    // A safe name, and the first spelling of it in the list.
    void markUsable();
    // Writes "current" and every name anew.
    void rewrite(int current);

    std::vector<Player> players_;
    bool earlierNames_ = false;  // a name read from an earlier build's bytes, not yet written back
};
