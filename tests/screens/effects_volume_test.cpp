// The options' sound-effects slider, moved with the mouse as a player
// moves it: the sound engine plays the effects at the volume it shows,
// and the game keeps that volume in game.ini when it ends.
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "game/board/play_modes.h"
#include "game/program_state.h"
#include "menu/progress_widget.h"
#include "platform/audio.h"
#include "platform/event_injection.h"
#include "platform/messages.h"
#include "screens/panel_screen.h"
#include "shell/frame_clock.h"
#include "sound/sound_names.h"
#include "shell/runwin.h"
#include "shell/startup.h"
#include "sound/sound.h"
#include "sound/bank_sound.h"
#include "sound/music_player.h"
#include "sound/sound_engine.h"
#include "sound/sound_registry.h"
#include "support/live_screens.h"
#include "support/run_data_copy.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace platform;

// The screens with sound on the offline output, the effects at full
// volume and the music at half, as the settings have them.
class EffectsVolume : public LiveScreensWithPlayer {
protected:
    void SetUp() override
    {
        LiveScreensWithPlayer::SetUp();
        SoundInit(nullptr, AudioOutput::Offline, SoundService::Manual);
        ASSERT_TRUE(SoundIsOn());
        LoadSoundBank(SOUND_BANK);
        playerSettings().effectsVolume = 1.0f;
        playerSettings().musicVolume = 0.5f;
        SetSoundVolume(1.0f, SND_MODE_EFFECTS);
        SetSoundVolume(0.5f, SND_MODE_MUSIC);
    }
    void TearDown() override
    {
        SoundDone();
        SetSoundVolume(0.0f, SND_MODE_EFFECTS);
        SetSoundVolume(0.0f, SND_MODE_MUSIC);
        LiveScreensWithPlayer::TearDown();
    }

    // The mouse's left button pressed, moved while held, and let go.
    void press(int x, int y)
    {
        hover(x, y);
        Screens->handleMessage(MSG_LBUTTONDOWN, MOUSE_LBUTTON, packMousePosition(x, y));
    }
    void moveHeld(int x, int y) { Screens->handleMessage(MSG_MOUSEMOVE, MOUSE_LBUTTON, packMousePosition(x, y)); }
    void release(int x, int y) { Screens->handleMessage(MSG_LBUTTONUP, 0, packMousePosition(x, y)); }
    void drag(const ProgressWidget& slider, int fromX, int toX)
    {
        const int y = slider.y + slider.ys / 2;
        press(fromX, y);
        for (int x = fromX; x != toX; x += std::clamp(toX - x, -8, 8))
            moveHeld(x, y);
        moveHeld(toX, y);
        release(toX, y);
    }
    static int knobX(const ProgressWidget& slider)
    {
        return slider.trackLeft + static_cast<int>(slider.value * static_cast<float>(slider.trackWidth));
    }

    // The effect sounds playing now.
    static std::vector<Sound*> playingEffects()
    {
        std::vector<Sound*> playing;
        for (std::size_t i = 0; i < sndList.count(); ++i)
            if (Sound* sound = sndList.at(i); sound && sound->sndMode == SND_MODE_EFFECTS && sound->IsPlaying())
                playing.push_back(sound);
        return playing;
    }
    static long bufferVolume(const Sound& sound)
    {
        long value = 1;
        audioGetVolume(*sound.lpDSBuffer, value);
        return value;
    }
    // The largest sample of the next 50 ms of the output.
    static int loudest()
    {
        std::vector<std::int16_t> out(2205 * 2);
        audioMixOffline(out.data(), 2205);
        int peak = 0;
        for (const std::int16_t sample : out)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return peak;
    }
};

TEST_F(EffectsVolume, TheSliderSetsTheVolumeTheEffectsPlayAt)
{
    Screens->openScreen("mainmenu", true);
    frames(520);
    // The menu's music stopped: what the output holds is the effects'.
    StopMusic(false);
    clickControl("options");
    frames(1000);
    ASSERT_EQ(current(), "options");
    auto* found = dynamic_cast<ProgressWidget*>(Screens->currentScreen()->findChild("sound"));
    ASSERT_NE(found, nullptr);
    const ProgressWidget& slider = *found;
    EXPECT_FLOAT_EQ(slider.value, 1.0f) << "the slider shows the volume in use";
    // The panel's own sound, played as it opened, still plays.
    const std::vector<Sound*> opening = playingEffects();
    ASSERT_FALSE(opening.empty());
    std::vector<long> atFull;
    for (const Sound* sound : opening)
        atFull.push_back(bufferVolume(*sound));

    drag(slider, knobX(slider), slider.trackLeft + slider.trackWidth / 4);
    hover(slider.trackLeft + slider.trackWidth / 2, slider.y + slider.ys / 2);
    EXPECT_NEAR(slider.value, 0.25f, 1.0f / static_cast<float>(slider.trackWidth));
    EXPECT_FLOAT_EQ(GetSoundVolume(SND_MODE_EFFECTS), slider.value);
    EXPECT_FLOAT_EQ(GetSoundVolume(SND_MODE_MUSIC), 0.5f) << "the music keeps its own volume";
    for (std::size_t i = 0; i < opening.size(); ++i)
        EXPECT_LT(bufferVolume(*opening[i]), atFull[i]) << "an effect playing turned quieter at once";
    EXPECT_GT(loudest(), 0) << "and is still heard";

    // Drawn past the track's left end: the effects fall silent, the one
    // playing and the panel's closing sound alike.
    drag(slider, knobX(slider), slider.trackLeft - 40);
    EXPECT_EQ(slider.value, 0.0f);
    EXPECT_EQ(GetSoundVolume(SND_MODE_EFFECTS), 0.0f);
    const std::size_t playing = playingEffects().size();
    clickControl("ok");
    EXPECT_LE(playingEffects().size(), playing) << "no closing sound started";
    loudest();  // the output ramps to a new volume over a few frames
    EXPECT_EQ(loudest(), 0);
    frames(1000);
    EXPECT_EQ(current(), "mainmenu");
}

// The whole game, started as the executable starts it, on a simulated
// clock: the player clicks through the logo, opens the options, drags the
// effects' slider to a quarter and closes the window; game.ini then keeps
// that volume for the next start, and the music's as it was.
namespace whole_game {

std::int64_t ticks = 0;
std::int64_t readTicks() { return ticks; }
std::int64_t ticksPerSecond() { return 1000; }

int frame = 0;
int step = 0;
float dragged = -1.0f;

Widget* control(const char* name) { return Screens->currentScreen()->findChild(name); }
int middleX(const Widget& w) { return w.x + w.xs / 2; }
int middleY(const Widget& w) { return w.y + w.ys / 2; }

void clickAt(int x, int y)
{
    injectMouseMotion(x, y);
    injectMouseButton(1, true, x, y);
    injectMouseButton(1, false, x, y);
}

// One frame of 100 ms (five steps) and what the player does after it.
int playerFrame()
{
    ticks += 100;
    if (const int end = gameFrame(); end || !Screens)
        return end;
    if (++frame > 1000)
        return 1;  // the player got stuck: the test fails below
    const std::string_view shown = Screens->currentScreen()->name;
    switch (step) {
    case 0:
        if (shown == "logo" && control("start") && control("start")->visible) {
            clickAt(middleX(*control("start")), middleY(*control("start")));
            ++step;
        }
        break;
    case 1:
        if (shown == "mainmenu" && Screens->currentScreen()->time >= 0) {
            clickAt(middleX(*control("options")), middleY(*control("options")));
            ++step;
        }
        break;
    case 2:
        if (auto* panel = dynamic_cast<PanelScreen*>(Screens->currentScreen());
            panel && shown == "options" && panel->offset() == 0.0f && panel->direction() == 0) {
            const auto& slider = *dynamic_cast<ProgressWidget*>(control("sound"));
            const int y = middleY(slider);
            const int from = slider.trackLeft + static_cast<int>(slider.value * static_cast<float>(slider.trackWidth));
            const int to = slider.trackLeft + slider.trackWidth / 4;
            injectMouseMotion(from, y);
            injectMouseButton(1, true, from, y);
            for (int x = from; x > to; x -= 8)
                injectMouseMotion(x, y);
            injectMouseMotion(to, y);
            injectMouseButton(1, false, to, y);
            ++step;
        }
        break;
    case 3:
        dragged = dynamic_cast<ProgressWidget*>(control("sound"))->value;
        clickAt(middleX(*control("ok")), middleY(*control("ok")));
        ++step;
        break;
    case 4:
        if (shown == "mainmenu") {
            injectWindowChange(WindowChange::Close);
            ++step;
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace whole_game

TEST(EffectsVolumeKept, TheSliderSettingIsWrittenBackWhenTheGameEnds)
{
    namespace w = whole_game;
    TempFolder folder;
    linkRunData(folder);
    folder.write("game.ini", "[main]\nname=giftfall volume test " + std::to_string(std::random_device {}()) +
                                 "\nxs=800\nys=600\nsound=0.7\nmusic=0.5\n");
    folder.write("profiles.ini", "[main]\ncurrent=0\n[users]\n0=Tester\n");
    iniRelease();
    const FrameClock savedClock = frameClock;
    frameClock = { 0, 0.0f, 0.0f, w::readTicks, w::ticksPerSecond };
    w::ticks = 0;
    w::frame = 0;
    w::step = 0;
    w::dragged = -1.0f;
    ShellHooks hooks = gameHooks();
    hooks.frame = w::playerFrame;
    hooks.restingWait = nullptr;  // the simulated clock stands still between frames
    setShellHooks(hooks);

    // The start reads the player and the high scores of this folder.
    const int player = CurrentPlayer;
    const std::string playerName = CurrentPlayerName;
    std::vector<HighScoreTable> scores;
    for (const PlayMode& mode : playModes())
        scores.push_back(highScoreTable(mode));
    EXPECT_EQ(runGame(), 0);
    setShellHooks(ShellHooks {});
    for (std::size_t i = 0; i < scores.size(); ++i)
        mutableHighScoreTable(playModes()[i]) = scores[i];
    CurrentPlayer = player;
    std::snprintf(CurrentPlayerName, sizeof CurrentPlayerName, "%s", playerName.c_str());
    frameClock = savedClock;
    SetSoundVolume(0.0f, SND_MODE_EFFECTS);
    SetSoundVolume(0.0f, SND_MODE_MUSIC);

    ASSERT_EQ(w::step, 5) << "the player got as far as step " << w::step << " in " << w::frame << " frames";
    EXPECT_NEAR(w::dragged, 0.25f, 0.01f);
    iniRelease();
    EXPECT_NEAR(iniGetFloat("game.ini", "main", "sound"), w::dragged, 1e-5f);
    EXPECT_FLOAT_EQ(iniGetFloat("game.ini", "main", "music"), 0.5f);
    iniRelease();
}

}  // namespace
