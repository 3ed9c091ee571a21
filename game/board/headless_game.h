#pragma once
// The play state without a window, for the field simulator, the tuning
// and solving tools, the benchmark and the tests: it starts levels from
// maps, runs frames as the game screen does, clicks and drags cells, and
// reports tips, screens and level ends as lines of text.

#include "game/board/play_state.h"

#include <functional>
#include <string>
#include <string_view>

// Settings of its own, made before the play state that reads them.
struct HeadlessOwnSettings {
    HeldPlaySettings ownSettings;
};

class HeadlessGame final : private PlayView, private HeadlessOwnSettings, public PlayState {
public:
    // sink (may be empty) receives "tip N", "screen NAME", "won", "failed"
    // (also for a board left without a move), "saving failed FILE".
    // Without records the game saves nothing; without settings it has its
    // own (HeldPlaySettings).
    HeadlessGame(FieldMedia& media, FieldEffects& effects, std::function<void(const std::string&)> sink = {});
    HeadlessGame(FieldMedia& media, FieldEffects& effects, PlayRecords& records,
                 std::function<void(const std::string&)> sink = {});
    HeadlessGame(FieldMedia& media, FieldEffects& effects, PlayRecords& records, PlaySettings& settings,
                 std::function<void(const std::string&)> sink = {});

    // Loads a map for a mode; with start the mode's level start runs (fill
    // and preparation, generated colours and goal), otherwise only the
    // map's locks are applied. False when the map cannot be loaded.
    bool startLevel(std::string_view mapPath, int mode, int level, bool start);
    // The same with a map already read.
    void startLevel(const LevelMap& map, int mode, int level, bool start) { playMap(map, mode, level, start); }
    // One frame of the game screen: the combo message, the goal bar, and
    // the field while the level is neither won nor failed.
    void frame(int ms);
    // The last frame found the board at rest with nothing left to resolve.
    bool resting() const { return field.lastFrame().rested && !field.currentMove().busy; }
    // The mouse on a cell's centre: a click of the button (1 left, 2
    // right), or a left-button drag by (dx, dy) pixels.
    void clickCell(int index, int button = 1);
    void dragCell(int index, int dx, int dy);

private:
    // PlayView.
    bool openTutorial(Tip tip, int x, int y) override;
    void openScreen(const char* name) override;
    void levelEnded(bool won) override;
    void savingFailed(const std::string& file) override { report("saving failed " + file); }
    void report(const std::string& line) const;

    std::function<void(const std::string&)> sink_;
};
