#pragma once
// The game's screens over the generated data of the run folder (linked
// into a fresh working folder, only read; "data\profiles" is the test's
// own): fonts, the effect system and a screen manager with the game's
// screen factory, driven by messages and frames of 20 ms.

#include "effects/effect_system.h"
#include "graphics/changed_regions.h"
#include "graphics/graphics_fixture.h"
#include "menu/screen_manager.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class LiveScreens : public GraphicsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of 20 ms as the game draws them: cleared, updated, drawn into
    // the back buffer where they changed (FrameRecord) and presented.
    void frames(int ms);
    // From now on every frame is also drawn whole into a picture of its
    // own and compared with the back buffer.
    void compareFramesWithWhole();
    // The frames since then that differed from their whole drawing, and
    // how they were drawn: no region, some regions, the whole picture.
    struct FrameChecks {
        int unlikeWhole = 0, firstUnlike = -1;
        int unchanged = 0, inRegions = 0, whole = 0;
    };
    const FrameChecks& frameChecks() const { return checks_; }
    void key(unsigned code);
    void click(int x, int y);
    // The mouse moved to a place, no button held.
    void hover(int x, int y);
    // A click at the centre of a control of the current screen.
    void clickControl(const char* name);
    std::string_view current() const;
    Screen* screen(const char* name) const { return static_cast<Screen*>(Screens->findChild(name)); }
    // The screen drawn as a frame (into the back buffer, where it may take
    // the kept picture of its controls), and drawn whole into a buffer of
    // its own: the two must always be the same.
    static std::vector<std::uint16_t> framePixels(Screen& screen);
    static std::vector<std::uint16_t> wholePixels(Screen& screen);

    TempFolder folder;
    std::unique_ptr<EffectSystem> effects;
    std::unique_ptr<ScreenManager> manager;

private:
    void checkFrame(ChangedRegions& regions);

    Sprite* wholeFrame_ = nullptr;
    FrameChecks checks_;
    int frameCount_ = 0;
};

// The same with a current player, "Tester", whose files are the test's.
class LiveScreensWithPlayer : public LiveScreens {
protected:
    void SetUp() override;
    void TearDown() override;
};
