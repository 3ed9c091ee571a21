/*
 * Keeps the player selection as a scrolling list of entries: entry 0 creates a new player, and
 * entry n is player n - 1 of players_. The entries belong to this screen rather than being its
 * children, so draw, mouseMove and keyDown handle them directly, with top_ the first visible
 * entry, selected_ the one underlaid in gold and hovered_ the one under the pointer.
 * rebuildEntries remakes the list whenever players are added or removed, and refreshRows places
 * the visible rows and shows or hides the scroll buttons.
 */
#include "screens/profile_menu.h"

#include "foundation/game_texts.h"
#include "game/player_names.h"
#include "game/program_state.h"
#include "game/screen_names.h"
#include "graphics/sprite.h"
#include "menu/screen_manager.h"
#include "menu/static_widget.h"
#include "platform/messages.h"
#include "screens/name_entry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The selected row is underlaid from x 396 to 620 with gold, on which the
// names' dark letters read clearly (on black they could hardly be read).
constexpr int kSelectionLeft = 396, kSelectionRight = 620;
constexpr std::uint32_t kSelectionColour = 0xFFF2C14E;

std::unique_ptr<StaticWidget> makeEntry(const char* caption)
{
    auto entry = std::make_unique<StaticWidget>();
    // Each entry is reached with Tab and is exactly one row in size.
    entry->tabStop = 1;
    entry->xs = PLAYER_ROW_WIDTH;
    entry->ys = PLAYER_ROW_HEIGHT;
    entry->setText(caption);
    return entry;
}

void show(Widget* control, bool on)
{
    if (control)
        control->visible = on ? 1 : 0;
}

}  // namespace

ProfileMenu::ProfileMenu() = default;
ProfileMenu::~ProfileMenu() = default;

void ProfileMenu::load(const char* file, const char* section)
{
    PanelScreen::load(file, section);
    // The players are read and any unusable ones reported before the entries are made from them.
    players_.read();
    players_.reportUnusable();
    rebuildEntries();
    refreshRows();
}

void ProfileMenu::rebuildEntries()
{
    entries_.clear();
    entries_.push_back(makeEntry(gameText("createnewplayer").c_str()));
    for (int player = 0; player < players_.count(); ++player)
        entries_.push_back(makeEntry(shownName(players_.name(player)).c_str()));
}

void ProfileMenu::refreshRows()
{
    // top_ may go no higher than the number of entries minus PLAYER_ROWS, so the last page stays
    // full; a list shorter than the rows keeps it at 0.
    top_ = std::clamp(top_, 0, std::max(0, count() - PLAYER_ROWS));
    // Only the visible rows are placed; the other entries keep their old positions but are neither
    // drawn nor hit-tested.
    for (int row = 0; row < PLAYER_ROWS && top_ + row < count(); ++row) {
        StaticWidget& entry = *entries_[static_cast<std::size_t>(top_ + row)];
        entry.x = PLAYER_ROW_X;
        entry.y = PLAYER_ROW_Y + PLAYER_ROW_HEIGHT * row;
    }
    // The scroll buttons show only when there is more above or below.
    show(findChild("up"), top_ > 0);
    show(findChild("down"), top_ + PLAYER_ROWS < count());
}

void ProfileMenu::onActivate()
{
    PanelScreen::onActivate();
    // Entry CurrentPlayer + 1 is the current player's row; the clamp keeps it within the list.
    selected_ = std::clamp(CurrentPlayer + 1, 0, count() - 1);
    showSelection();
}

int ProfileMenu::update(int milliseconds)
{
    const int result = PanelScreen::update(milliseconds);
    // Delete is enabled only for a player's row, never for the create entry.
    if (Widget* remove = findChild("delete"))
        remove->enabled = selected_ > 0 ? 1 : 0;
    return result;
}

void ProfileMenu::draw(int offsetX, int offsetY, Sprite* target)
{
    PanelScreen::draw(offsetX, offsetY, target);
    if (!target)
        return;
    const int shift = static_cast<int>(std::lround(offset()));
    // The gold bar is drawn only when the selected row is on screen; it lies under the entries so
    // their letters sit on it, and it moves with the slide.
    if (selected_ >= top_ && selected_ < top_ + PLAYER_ROWS) {
        const int rowY = PLAYER_ROW_Y + PLAYER_ROW_HEIGHT * (selected_ - top_);
        target->FillRect(shift + kSelectionLeft, rowY, shift + kSelectionRight, rowY + PLAYER_ROW_HEIGHT,
                         kSelectionColour);
    }
    // The entries get the slide's shift but no vertical offset.
    for (int row = 0; row < PLAYER_ROWS && top_ + row < count(); ++row)
        entries_[static_cast<std::size_t>(top_ + row)]->draw(shift, 0, target);
}

int ProfileMenu::mouseMove(std::uintptr_t wparam, std::intptr_t lparam)
{
    const int px = platform::mouseX(lparam), py = platform::mouseY(lparam);
    hovered_ = -1;
    // hovered_ stays -1 unless a visible row contains the pointer, and the first such row wins.
    for (int row = 0; row < PLAYER_ROWS && top_ + row < count() && hovered_ < 0; ++row)
        if (entries_[static_cast<std::size_t>(top_ + row)]->hitTest(px, py))
            hovered_ = top_ + row;
    return Screen::mouseMove(wparam, lparam);
}

int ProfileMenu::keyDown(unsigned key, std::intptr_t lparam)
{
    if (key == platform::KEY_ESCAPE) {
        // Escape is handled here and not passed on.
        slideOut();
        return 0;
    }
    // Up and Down walk the list (and leave the buttons to Tab, Left and
    // Right), so that Enter then chooses the selected name.
    if ((key == platform::KEY_UP || key == platform::KEY_DOWN) && count() > 0) {
        // The selection stops at the first and last entry; clearing the keyboard highlight lets
        // the next Enter fall to the selected name.
        selected_ = std::clamp(selected_ + (key == platform::KEY_DOWN ? 1 : -1), 0, count() - 1);
        showSelection();
        clearHighlight();
        return 0;
    }
    // A button chosen with the keyboard takes Enter and Space.
    if ((key == platform::KEY_RETURN || key == platform::KEY_SPACE) && keyboardHighlight())
        return Screen::keyDown(key, lparam);
    // Enter on entry 0 opens the name entry; on a player's row it picks that player.
    if (key == platform::KEY_RETURN && selected_ >= 0) {
        if (selected_ == 0)
            openNameEntry();
        else
            pick(selected_);
        return 0;
    }
    if (key == platform::KEY_LBUTTON || key == platform::KEY_RETURN) {
        // A click on the create entry opens the name entry and selects that entry.
        if (hovered_ == 0) {
            openNameEntry();
            selected_ = 0;
            return 0;
        }
        if (hovered_ > 0) {
            // A second click on the selected name chooses it.
            if (hovered_ == selected_)
                pick(hovered_);
            selected_ = hovered_;
        }
    }
    // The click still reaches the base screen, which handles the buttons.
    return Screen::keyDown(key, lparam);
}

int ProfileMenu::onCommand(Widget* child)
{
    if (!child)
        return 0;
    const std::string_view control = child->name;
    if (control == "cancel") {
        slideOut();
    } else if (control == "delete" && selected_ > 0 && Screens) {
        Screens->openDialog(screen_name::kDeleteDialog);
    } else if (control == "ok") {
        if (selected_ == 0)
            openNameEntry();
        else if (selected_ > 0)
            pick(selected_);
    } else if (control == "up") {
        scroll(-1);
    } else if (control == "down") {
        scroll(1);
    }
    return 0;
}

void ProfileMenu::showSelection()
{
    // top_ moves just far enough for selected_ to be visible, no more than selected_ and no less
    // than selected_ - PLAYER_ROWS + 1; refreshRows then fits it to the list.
    top_ = std::clamp(top_, selected_ - PLAYER_ROWS + 1, selected_);
    refreshRows();
}

void ProfileMenu::scroll(int step)
{
    // No bounds are kept here: refreshRows clamps top_ afterwards.
    top_ += step;
    refreshRows();
}

// From here "cancel" always leads back to the list.
void ProfileMenu::openNameEntry()
{
    if (auto* entry = Screens ? Screens->openDialogAs<NameEntry>(screen_name::kEditName) : nullptr)
        entry->offerWayBack(true);
}

void ProfileMenu::pick(int entry)
{
    // The panel slides out only when the choice succeeded.
    if (choosePlayer(entry))
        slideOut();
}

// Entry 0 and below choose nothing; entry n chooses player n - 1.
bool ProfileMenu::choosePlayer(int entry) { return entry >= 1 && players_.choose(entry - 1); }

int ProfileMenu::addPlayer(std::string_view name)
{
    const int player = players_.add(name);
    // A negative result from the list means no player was added, and -1 is returned; otherwise the
    // new player's entry becomes the selection and its index is returned.
    if (player < 0)
        return -1;
    rebuildEntries();
    selected_ = player + 1;
    showSelection();
    return selected_;
}

void ProfileMenu::deletePlayer(int entry)
{
    // Only player entries can be deleted; afterwards the selection is pulled back within the
    // shortened list and the rows are placed again.
    if (entry < 1 || entry >= count())
        return;
    players_.remove(entry - 1);
    rebuildEntries();
    selected_ = std::min(selected_, count() - 1);
    refreshRows();
}
