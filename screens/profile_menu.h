#pragma once
// The player selection: a sliding panel with a scrolling list of the
// players of "profiles.ini" below a first entry that creates a new player.
// A first click on a name selects it, a second click (or a double click)
// chooses it; Up and Down select by keyboard and Enter chooses; the name entry and the delete confirmation open over it and
// call its add and delete.

#include "game/player_list.h"
#include "screens/panel_screen.h"

#include <memory>
#include <string_view>
#include <vector>

class StaticWidget;

// Eight rows of 228 x 25 pixels from (395, 190).
constexpr int PLAYER_ROWS = 8;
constexpr int PLAYER_ROW_X = 395, PLAYER_ROW_Y = 190;
constexpr int PLAYER_ROW_WIDTH = 228, PLAYER_ROW_HEIGHT = 25;

class ProfileMenu : public PanelScreen {
public:
    ProfileMenu();
    ~ProfileMenu() override;

    void load(const char* file, const char* section) override;
    void onActivate() override;
    int update(int milliseconds) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;
    int mouseMove(std::uintptr_t wparam, std::intptr_t lparam) override;
    int onCommand(Widget* child) override;

    // Entry 0 creates a new player; entry n is player n - 1.
    int count() const { return static_cast<int>(entries_.size()); }
    int top() const { return top_; }
    int hovered() const { return hovered_; }
    int selected() const { return selected_; }
    const StaticWidget& entry(int index) const { return *entries_.at(static_cast<std::size_t>(index)); }

    // Makes the entry's player current; false for entry 0 and unusable names.
    bool choosePlayer(int entry);
    // Adds a player, or picks the one listed under that name in any case,
    // and selects it. Its entry, or -1 when the name was refused.
    int addPlayer(std::string_view name);
    void deletePlayer(int entry);

private:
    void rebuildEntries();
    // Keeps the list within its rows, places the rows shown and shows the
    // arrows that have something to scroll to.
    void refreshRows();
    // Scrolls the selected entry into the rows shown.
    void showSelection();
    void scroll(int step);
    void openNameEntry();
    // Chooses the entry's player and slides out.
    void pick(int entry);

    PlayerList players_;
    std::vector<std::unique_ptr<StaticWidget>> entries_;  // not children: drawn row by row
    int top_ = 0;
    int hovered_ = -1;
    int selected_ = -1;
};
