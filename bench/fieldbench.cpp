// fieldbench: autoplays levels of every mode headless and prints the median
// time of one 20 ms field step while a full 14 x 10 board resolves, the
// median time of the move finder, and the moves played per second.

#include "foundation/game_random.h"
#include "game/board/generated_levels.h"
#include "game/board/headless_game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Moves played in each mode before its run stops; a run also stops after ten million frames, so a
// board that never rests cannot keep the loop going forever.
constexpr int MOVES_PER_MODE = 3000;
// Step passed to every frame, the same 20 ms step whose time the printed median reports.
constexpr int FRAME_MS = 20;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Median by partial sort: nth_element reorders the vector in place so the element at index size/2
// is the one a full sort would put there; with four values that is index 2, the upper of the two
// middle ones. An empty vector gives 0.
double median(std::vector<double>& values)
{
    if (values.empty())
        return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// A full board: plain cells, score and layer cells scattered, every
// colour, some bonuses.
LevelMap benchMap()
{
    LevelMap map;
    map.originX = 250;
    map.originY = 70;
    map.width = 14;
    map.height = 10;
    map.gifts = {1, 1, 1, 1, 1, 1, 0, 0, 1, 0};
    map.bonuses = {10, 10, 0, 0, 0};
    // Every one of the MAX_CELLS cells gets first field 1; the second field is 3 for each eleventh
    // cell (0, 11, 22 ...) and i % 3 for the rest, so three values repeat with a fourth scattered
    // among them.
    for (int i = 0; i < MAX_CELLS; ++i)
        map.cells.push_back(MapCell {1, static_cast<std::uint8_t>(i % 11 == 0 ? 3 : i % 3), 0, CODE_EMPTY});
    return map;
}

// Gathered over all modes: step and finder times in microseconds, the total moves, and the summed
// wall time of the play loops.
struct Figures {
    std::vector<double> steps, finds;
    int moves = 0;
    double playSeconds = 0.0;
};

// A puzzle board: the bench map filled and prepared, as stored.
bool writePuzzleMap(const std::string& from, const std::string& to)
{
    NoFieldMedia media;
    NoFieldEffects effects;
    HeadlessGame game(media, effects);
    // Seeding before the start makes the stored puzzle board come out the same on every run.
    gameRandom.seed(1);
    return game.startLevel(from, MODE_QUEST, 1, true) && game.field.saveMap(to);
}

void playOneMode(const std::string& mapPath, int mode, Figures& figures)
{
    NoFieldMedia media;
    NoFieldEffects effects;
    HeadlessGame game(media, effects);
    FieldTuning tuning = game.field.tuning();
    tuning.giftVelocity = 0.5f;
    tuning.fallVelocity = 0.1f;
    game.field.setTuning(tuning);
    // Each mode starts from the same seed, so each run replays the same random sequence.
    gameRandom.seed(1);
    game.startLevel(mapPath, mode, 1, true);
    const Clock::time_point start = Clock::now();
    for (int played = 0, frames = 0; played < MOVES_PER_MODE && frames < 10'000'000; ++frames) {
        // A won level goes on to the next one only when the game has a goal bar; otherwise, and
        // after a failure, the same level starts again.
        if (game.won || game.failed) {
            const bool next = game.won && game.hasGoalBar();
            game.startLevel(mapPath, mode, game.level + (next ? 1 : 0), true);
            continue;
        }
        // While the board moves, frames advance without a move; a frame counts as a step only if a
        // move was resolving when it began and the gift list then holds all MAX_CELLS cells.
        if (!game.resting()) {
            const bool resolving = game.field.currentMove().busy;
            const Clock::time_point before = Clock::now();
            game.frame(FRAME_MS);
            if (resolving && game.field.giftList().size() == MAX_CELLS)
                figures.steps.push_back(microseconds(Clock::now() - before));
            continue;
        }
        const Clock::time_point before = Clock::now();
        // The finder runs only on a resting board; its result holds two cell indices, read by
        // pairFirst and pairSecond, and 0 means no move, which restarts the level.
        const int move = game.field.findMove();
        figures.finds.push_back(microseconds(Clock::now() - before));
        if (move == 0) {
            game.startLevel(mapPath, mode, game.level, true);
            continue;
        }
        // Each of the two cells is clicked at its centre with button 1, down then up.
        for (int cell : {pairFirst(move), pairSecond(move)}) {
            const int x = game.field.centreX(cell), y = game.field.centreY(cell);
            game.field.onButtonDown(1, x, y);
            game.field.onButtonUp(1);
        }
        ++played;
        ++figures.moves;
        // One frame right after the clicks starts the move resolving; it is not timed as a step.
        game.frame(FRAME_MS);
    }
    // The wall time covers the whole loop, restarts and finder calls included, so moves per second
    // counts all of that.
    figures.playSeconds += std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "giftfall-fieldbench";
    std::filesystem::create_directories(folder);
    const std::string mapPath = (folder / "bench.map").string();
    if (!writeLevelMap(mapPath, benchMap())) {
        std::fprintf(stderr, "fieldbench: cannot write %s\n", mapPath.c_str());
        return 1;
    }
    const std::string puzzlePath = (folder / "puzzle.map").string();
    // The puzzle map is made from the bench map just written, so that one must succeed first.
    if (!writePuzzleMap(mapPath, puzzlePath)) {
        std::fprintf(stderr, "fieldbench: cannot write %s\n", puzzlePath.c_str());
        return 1;
    }
    Figures figures;
    // A board without refill plays the puzzle map.
    for (const PlayMode& mode : playModes())
        playOneMode(mode.refills ? mapPath : puzzlePath, mode.number, figures);
    std::filesystem::remove_all(folder);
    std::printf("field_step_us_median %.3f\n", median(figures.steps));
    std::printf("find_move_us_median %.3f\n", median(figures.finds));
    std::printf("moves_per_second %.0f\n", figures.moves / figures.playSeconds);
    return 0;
}
