/*
 * Keeps the player list read from the profiles ini. It holds the names in order, marks which ones
 * are usable, and chooses, adds and removes players. Throughout, CurrentPlayer, CurrentPlayerName
 * and the ini's current index are kept in step. A change to the list rewrites the whole file.
 * Choosing writes only the current index, unless the names were read in an earlier form, in which
 * case the whole file is rewritten as well.
 */
#include "game/player_list.h"

#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "game/player_files.h"
#include "game/player_names.h"
#include "game/program_state.h"
#include "game/settings.h"
#include "menu/widget.h"
#include "platform/code_page_text.h"
#include "platform/paths.h"
#include "platform/text_compare.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr const char* kUsers = "users";

// Exactly the player's own files: a player "Ann" never touches "Anna"'s.
void deletePlayerFiles(std::string_view name) { PlayerFiles(std::string(name)).deleteAll(); }

}  // namespace

// The section is read in one scan, so a list of any length loads in time
// that grows with the file, not with its square.
void PlayerList::read()
{
    players_.clear();
    earlierNames_ = false;
    std::unordered_map<std::string, std::string> listed;
    for (auto& [key, value] : iniReadSection(PROFILES_INI, kUsers))
        listed.try_emplace(foldedText(key), std::move(value));
    // Players are read from key 0 upward and stop at the first missing or empty key: keys 0, 1 and
    // 3 load two players.
    for (int i = 0;; ++i) {
        auto it = listed.find(std::to_string(i));
        if (it == listed.end() || it->second.empty())
            break;
        players_.push_back({ nameFromFile(it->second, &earlierNames_) });
    }
    markUsable();
}

void PlayerList::markUsable()
{
    std::unordered_set<std::string> seen;
    for (Player& player : players_)
        player.usable = seen.insert(foldedText(player.name)).second && isValidPlayerName(player.name);
}

void PlayerList::reportUnusable() const
{
    // The name itself may hold control characters: the log names its key.
    constexpr int kReportedNames = 10;
    int unusable = 0;
    for (int i = 0; i < count(); ++i) {
        // The counter still rises past ten, so 13 unusable players give ten lines and then "3
        // more".
        if (usable(i) || ++unusable > kReportedNames)
            continue;
        const std::string line = "profiles.ini: player " + std::to_string(i) +
                                 " is not a safe file name or repeats another player; it is never used";
        GERR_REPORT(line.c_str());
    }
    if (unusable > kReportedNames) {
        const std::string line = "profiles.ini: " + std::to_string(unusable - kReportedNames) +
                                 " more players are never used";
        GERR_REPORT(line.c_str());
    }
}

bool PlayerList::usable(int player) const { return valid(player) && players_[static_cast<std::size_t>(player)].usable; }

int PlayerList::find(std::string_view wanted) const
{
    // Compared without case, so the first entry matching any spelling is found; -1 when none does.
    for (int i = 0; i < count(); ++i)
        if (sameTextIgnoringCase(name(i), wanted))
            return i;
    return -1;
}

bool PlayerList::choose(int player)
{
    if (!usable(player))
        return false;
    CurrentPlayer = player;
    copyText(CurrentPlayerName, name(player).c_str());
    // A rewrite with the chosen index records the current player and stores the names in their
    // present form in one write.
    if (earlierNames_)
        rewrite(player);
    else if (iniSetInt(PROFILES_INI, "main", "current", player) != 0)
        GERR_REPORT_FILE("current player not written", PROFILES_INI);
    return true;
}

int PlayerList::add(std::string_view wanted)
{
    if (!isValidPlayerName(wanted))
        return -1;
    // An existing name is chosen instead of being added twice; -1 when that entry is unusable.
    if (const int listed = find(wanted); listed >= 0)
        return choose(listed) ? listed : -1;
    if (count() >= MAX_PLAYERS)
        return -1;
    players_.push_back({ std::string(wanted), true });
    // The list is written with the ini's current index; choose then records the new player.
    rewrite(iniGetInt(PROFILES_INI, "main", "current"));
    choose(count() - 1);
    gameSettings().tips = true;  // a new player sees the tips
    return count() - 1;
}

void PlayerList::remove(int player)
{
    if (!valid(player))
        return;
    const auto at = players_.begin() + player;
    // An unusable entry's files are left alone, since they belong to the usable spelling or the
    // name cannot name a file.
    if (at->usable)
        deletePlayerFiles(at->name);
    players_.erase(at);
    markUsable();  // another spelling of the name deleted becomes the player
    if (player == CurrentPlayer) {
        CurrentPlayerName[0] = 0;
    } else if (player < CurrentPlayer) {
        --CurrentPlayer;
        if (iniSetInt(PROFILES_INI, "main", "current", CurrentPlayer) != 0)
            GERR_REPORT_FILE("current player not written", PROFILES_INI);
    }
    rewrite(iniGetInt(PROFILES_INI, "main", "current"));
}

// The whole list in one write: a stop midway never leaves it empty.
void PlayerList::rewrite(int current)
{
    std::string text = "[main]\r\ncurrent=" + std::to_string(current) + "\r\n";
    text += std::string("[") + kUsers + "]\r\n";
    for (int i = 0; i < count(); ++i)
        text += std::to_string(i) + "=" + name(i) + "\r\n";
    // The flag is cleared only after a successful write, so the next choose tries the rewrite
    // again.
    if (iniReplaceFile(PROFILES_INI, text))
        earlierNames_ = false;
    else
        GERR_REPORT_FILE("player list not written", PROFILES_INI);
}
