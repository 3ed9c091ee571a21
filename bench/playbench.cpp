// The game screen in the action mode during a long cascade. The real
// start-up runs headless on a simulated clock in a scratch copy of the run
// folder, the action mode starts as the main menu starts it, and whenever
// the board rests the first move it offers is clicked, so gifts keep
// bursting and falling; a won level is started again. 1000 frames of 20 ms
// of play are updated and drawn into the 800 x 600 back buffer (effects,
// the moving overlay, the board image rebuilt whenever the field asks).
// Prints the median time of one frame and of rebuilding the whole board
// image, with the moves made, the share of frames the board was busy and
// the levels won.
#include "bench/build_run_folder.h"
#include "foundation/game_random.h"
#include "foundation/player_settings.h"
#include "game/game_screen.h"
#include "game/screen_names.h"
#include "graphics/graph.h"
#include "menu/screen_manager.h"
#include "platform/headless_drivers.h"
#include "platform/messages.h"
#include "platform/working_folder.h"
#include "shell/frame_clock.h"
#include "shell/startup.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPlayFrames = 1000, kMaxFrames = 5000, kRebuilds = 200;
constexpr int kStartUpFrames = 400;

std::int64_t simulatedMs = 0;
std::int64_t simulatedCounter() { return simulatedMs; }
std::int64_t millisecondRate() { return 1000; }
bool mouseInSimulatedWindow() { return true; }

// A scratch folder with the run folder's data and settings: the shut-down
// writes the settings file.
fs::path prepareFolder(const fs::path& run)
{
    fs::path folder = fs::temp_directory_path();
    folder /= "playbench-" + std::to_string(Clock::now().time_since_epoch().count());
    fs::create_directories(folder);
    fs::copy(run / "data", folder / "data", fs::copy_options::recursive);
    for (const char* file : { platform::kSettingsFile, "profiles.ini" })
        if (fs::exists(run / file))
            fs::copy(run / file, folder / file);
    return folder;
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The start-up and its splash on the simulated clock, until the loading
// has made the main screens.
bool startUp()
{
    frameClock.readCounter = simulatedCounter;
    frameClock.counterFrequency = millisecondRate;
    readPlayerSettings();  // as the shell reads them at entry
    gameStartUp(nullptr);
    if (!Screens)
        return false;
    Screens->cursorInWindow = mouseInSimulatedWindow;
    for (int i = 0; i < kStartUpFrames && !Screens->findChild(screen_name::kMainMenu); ++i) {
        simulatedMs += UPDATE_STEP;
        gameFrame();
    }
    return Screens->findChild(screen_name::kMainMenu) != nullptr;
}

void press(unsigned key)
{
    Screens->handleMessage(platform::MSG_KEYDOWN, key, 1);
    Screens->handleMessage(platform::MSG_KEYUP, key, 1 | platform::KEY_PREVIOUS_DOWN | platform::KEY_TRANSITION_UP);
}

void clickCell(const GameField& field, int index)
{
    const std::intptr_t at = platform::packMousePosition(field.centreX(index), field.centreY(index));
    Screens->handleMessage(platform::MSG_MOUSEMOVE, 0, at);
    Screens->handleMessage(platform::MSG_LBUTTONDOWN, platform::MOUSE_LBUTTON, at);
    Screens->handleMessage(platform::MSG_LBUTTONUP, 0, at);
}

// The player between two frames: closes the level-start dialog and the
// tips, starts a won level again, and makes a move whenever the board
// rests.
class Player {
public:
    explicit Player(GameScreen& game) : game_(game) {}

    void act()
    {
        const Screen* current = Screens->currentScreen();
        const PlayState& play = game_.play();
        const GameField& field = play.field;
        if (current != &game_) {
            if (std::string_view(current->name) == screen_name::kLevelComplete) {
                game_.restartLevel();
                ++levelsWon;
            }
            press(platform::KEY_ESCAPE);
        } else if (game_.tutorialOpen()) {
            press(platform::KEY_SPACE);
        } else if (field.lastFrame().rested && !field.currentMove().busy && !play.won) {
            if (const int move = field.findMove()) {
                clickCell(field, pairFirst(move));
                clickCell(field, pairSecond(move));
                ++moves;
            }
        }
    }

    // The board is played (not fading, no dialog or tip over it).
    bool playing() const
    {
        return Screens->currentScreen() == &game_ && game_.isActive() && !game_.tutorialOpen() &&
               game_.fadeTimer() > 0;
    }

    int moves = 0, levelsWon = 0;

private:
    GameScreen& game_;
};

struct PlayFigures {
    std::vector<double> frameMs;
    int busyFrames = 0;
};

// Frames until there are enough frames of play; those around them (fades,
// dialogs, tips) are not counted.
PlayFigures playFrames(Player& player, const GameField& field)
{
    PlayFigures figures;
    figures.frameMs.reserve(kPlayFrames);
    for (int frame = 0; frame < kMaxFrames && figures.frameMs.size() < kPlayFrames; ++frame) {
        player.act();
        BackBuffer->FillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0xFF000000);
        const bool before = player.playing();
        const auto start = Clock::now();
        Screens->update(UPDATE_STEP);
        Screens->draw(0, 0, BackBuffer);
        const double ms = msSince(start);
        if (!before || !player.playing())
            continue;
        figures.frameMs.push_back(ms);
        figures.busyFrames += field.currentMove().busy ? 1 : 0;
    }
    return figures;
}

double rebuildMs(GameScreen& game)
{
    std::vector<double> times;
    times.reserve(kRebuilds);
    for (int i = 0; i < kRebuilds; ++i) {
        const auto start = Clock::now();
        game.rebuildBoardImage(true);
        times.push_back(msSince(start));
    }
    return median(times);
}

int measure()
{
    auto* game = Screens->openScreenAs<GameScreen>(screen_name::kGame, true);
    if (!game) {
        std::fprintf(stderr, "playbench: no game screen\n");
        return 1;
    }
    gameRandom.seed(2024);
    game->startMode(playMode(MODE_ACTION));
    Player player(*game);
    const PlayFigures figures = playFrames(player, game->play().field);
    if (figures.frameMs.size() < kPlayFrames) {
        std::fprintf(stderr, "playbench: only %zu frames of play\n", figures.frameMs.size());
        return 1;
    }
    std::printf("play_frame_ms %.4f\n", median(figures.frameMs));
    std::printf("rebuild_ms %.4f\n", rebuildMs(*game));
    std::printf("moves %d\n", player.moves);
    std::printf("busy_percent %.1f\n", 100.0 * figures.busyFrames / kPlayFrames);
    std::printf("levels_won %d\n", player.levelsWon);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const fs::path run = argc > 1 ? fs::path(argv[1]) : fs::path(kBuildRunFolder);
    if (!fs::exists(run / "data" / "levels" / "baseaction.map")) {
        std::fprintf(stderr, "playbench: no generated data in %s\n", run.c_str());
        return 1;
    }
    const fs::path folder = prepareFolder(run);
    fs::current_path(folder);
    platform::selectHeadlessDrivers();
    int code = 1;
    if (startUp())
        code = measure();
    else
        std::fprintf(stderr, "playbench: the start-up did not reach the main menu\n");
    gameShutDown();
    fs::current_path(run);
    fs::remove_all(folder);
    return code;
}
