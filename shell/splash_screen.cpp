#include "shell/splash_screen.h"

#include "effects/effect_system.h"
#include "foundation/ini.h"
#include "game/screen_names.h"
#include "graphics/graph.h"
#include "menu/progress_widget.h"
#include "menu/screen_manager.h"
#include "shell/startup.h"
#include "sound/sound_engine.h"

#include <algorithm>

namespace {

constexpr int kFadeStart = 100;  // updates before the fade to black begins
constexpr int kFadeLength = 50;

// Draws the screens at once and presents them, without waiting for a frame.
void show()
{
    Screens->draw(0, 0, BackBuffer);
    graphPresent();
}

class LogoProgress {
public:
    LogoProgress() { reopenLogo(); }
    void reopenLogo()
    {
        Screen* logo = Screens->openScreen(screen_name::kLogo, true);
        loading_ = logo ? dynamic_cast<ProgressWidget*>(logo->findChild("loading")) : nullptr;
        start_ = logo ? logo->findChild("start") : nullptr;
    }
    void set(float value)
    {
        if (loading_)
            loading_->setValue(value);
        show();
    }
    // False when the logo has no start button.
    bool showStart(bool on)
    {
        if (start_)
            start_->visible = on ? 1 : 0;
        return start_ != nullptr;
    }

private:
    ProgressWidget* loading_ = nullptr;
    Widget* start_ = nullptr;
};

}  // namespace

void runLoadingSequence()
{
    LogoProgress progress;
    progress.showStart(false);
    progress.set(0.0f);

    Screens->openScreen(screen_name::kGame, false);
    progress.reopenLogo();
    progress.set(0.3f);

    Screens->openScreen(screen_name::kTimeUp, false);
    Screens->openScreen(screen_name::kLevelComplete, false);
    progress.reopenLogo();
    progress.set(0.6f);

    Screens->openScreen(screen_name::kEditName, true);
    Screens->openScreen(screen_name::kOptions, false);
    Screens->openScreen(screen_name::kProfileMenu, true);
    progress.reopenLogo();
    Screens->openScreen(screen_name::kReadyIntro, false);
    Screens->openScreen(screen_name::kLevelComplete, false);
    progress.reopenLogo();
    progress.set(0.8f);

    Screens->openScreen(screen_name::kMainMenu, true);
    progress.reopenLogo();
    restoreEffectsVolume();
    // Everything is loaded once "start" shows: the bar says so.
    progress.set(1.0f);
    // A logo without its start button would leave the player there.
    if (!progress.showStart(true))
        Screens->openScreen(screen_name::kMainMenu, true);
}

void SplashScreen::draw(int offsetX, int offsetY, Sprite* target)
{
    Screen::draw(offsetX, offsetY, target);
    if (Effects)
        Effects->DrawAll(target);
    if (updates > kFadeStart && target)
        target->Darken(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT,
                       std::min(255, (updates - kFadeStart) * 255 / kFadeLength));
}

int SplashScreen::update(int milliseconds)
{
    if (Effects)
        Effects->UpdateAll(milliseconds);
    if (updates < SPLASH_UPDATES) {
        ++updates;
        return Screen::update(milliseconds);
    }
    // The loading runs once, even if the splash is shown again.
    if (!loaded && Screens) {
        loaded = true;
        runLoadingSequence();
    }
    return 0;
}
