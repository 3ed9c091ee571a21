/*
 * A headless game session, driven one script line at a time. The media, effects and game report
 * through traceLine, which prints only under --trace. Use it in this order: construct the session,
 * call begin to seed the random source and start the map, then call run for each line. Time
 * advances in fixed 20 ms frames, and after every frame the field is checked against its
 * invariants. The first broken rule is kept in broken_, and from then on step and settle stop and
 * report SIM_BROKEN.
 */
#include "tools/fieldsim/session.h"

#include "foundation/game_random.h"

#include <cstdio>
#include <sstream>

namespace {

// Steps are rounded up to whole frames: "step 50" runs frames at 50, 30 and 10 ms left, which is
// 60 ms of play.
constexpr int FRAME_MS = 20;
// 120000 ms is 6000 frames. The message in run states the same 120 s.
constexpr int SETTLE_LIMIT_MS = 120000;

}  // namespace

SimSession::SimSession(const SimOptions& options)
    : options_(options), media_([this](const std::string& line) { traceLine(line); }),
      effects_([this](const std::string& line) { traceLine(line); }),
      game_(media_, effects_, [this](const std::string& line) { traceLine(line); })
{
    // The field's own tuning is read first, so only the velocities given with --tuning change.
    FieldTuning tuning = game_.field.tuning();
    if (options_.tuneGift)
        tuning.giftVelocity = options_.giftVelocity;
    if (options_.tuneFall)
        tuning.fallVelocity = options_.fallVelocity;
    game_.field.setTuning(tuning);
}

void SimSession::traceLine(const std::string& line) const
{
    if (options_.trace)
        std::printf("%s\n", line.c_str());
}

bool SimSession::begin()
{
    // Seeding before the level starts makes the same seed and map give the same board.
    gameRandom.seed(options_.seed);
    return game_.startLevel(options_.mapPath, options_.mode, 1, options_.start);
}

void SimSession::frame()
{
    media_.newFrame();
    game_.frame(FRAME_MS);
    if (broken_.empty())
        broken_ = invariants_.check(game_.field, FRAME_MS);
}

int SimSession::step(int ms)
{
    for (int left = ms; left > 0 && broken_.empty(); left -= FRAME_MS)
        frame();
    return broken_.empty() ? SIM_OK : SIM_BROKEN;
}

bool SimSession::levelOver() const { return game_.won || game_.failed; }

int SimSession::settle()
{
    // The limit is tested before each frame. A board that is already resting, or a level that is
    // over, returns at once without a frame.
    for (int waited = 0; !game_.resting() && !levelOver();
         waited += FRAME_MS) {
        if (waited >= SETTLE_LIMIT_MS)
            return SIM_NOT_SETTLED;
        frame();
        if (!broken_.empty())
            return SIM_BROKEN;
    }
    return SIM_OK;
}

int SimSession::autoplay(int moves)
{
    for (int n = 0; n < moves; ++n) {
        if (int result = settle())
            return result;
        // A level that is over counts as one of the moves.
        if (levelOver()) {
            // A finished level: a started game goes on with the next one
            // (the same one after a failure or in the quest and puzzle
            // modes, whose next map the simulator does not know).
            if (!options_.start)
                return SIM_OK;
            // Only a win on a mode with a goal bar moves to level + 1. Otherwise the same level
            // number is started again.
            const bool next = game_.won && game_.hasGoalBar();
            game_.startLevel(options_.mapPath, options_.mode, game_.level + (next ? 1 : 0), true);
            continue;
        }
        // A result of 0 means no move was found. Otherwise it packs the two cells to swap, which
        // pairFirst and pairSecond take apart.
        const int move = game_.field.findMove();
        if (move == 0)
            return SIM_OK;
        game_.clickCell(pairFirst(move));
        game_.clickCell(pairSecond(move));
        // The cube finder does not look at chains: a move onto a locked
        // gift starts nothing, and the board has no real move left.
        if (!game_.field.currentMove().busy)
            return SIM_OK;
    }
    // After the last move, the board is allowed to come to rest so a following print shows its end
    // state.
    return settle();
}

void SimSession::print() const
{
    const GameField& field = game_.field;
    std::printf("score %d level %d layers %d chain %d wands %d gems %d gifts %zu time %d busy %d\n",
                game_.scorer.score, game_.level, field.levelPlay().layers, game_.scorer.chain, game_.wands,
                game_.scorer.gems, field.giftList().size(), field.clock().timeLeft, field.currentMove().busy ? 1 : 0);
    std::fputs(describeGrid(field.toLevelMap()).c_str(), stdout);
}

int SimSession::run(const std::string& line, std::string& problem)
{
    // Everything from '#' on is a comment, and a line with no command does nothing.
    std::istringstream in(line.substr(0, line.find('#')));
    std::string command;
    if (!(in >> command))
        return SIM_OK;
    int a = 0, b = 0, c = 0;
    std::string file;
    int result = SIM_OK;
    bool fits = true;
    if (command == "click" || command == "rclick") {
        fits = static_cast<bool>(in >> a) && validCell(a);
        // "click" uses button 1 and "rclick" uses button 2.
        if (fits)
            game_.clickCell(a, command == "click" ? 1 : 2);
    } else if (command == "drag") {
        fits = static_cast<bool>(in >> a >> b >> c) && validCell(a);
        if (fits)
            game_.dragCell(a, b, c);
    } else if (command == "swap") {
        fits = static_cast<bool>(in >> a >> b) && validCell(a) && validCell(b);
        if (fits) {
            game_.clickCell(a);
            game_.clickCell(b);
        }
    } else if (command == "wand") {
        // The wand is armed only while wands remain. Otherwise it is disarmed.
        game_.armed = game_.wands > 0;
    } else if (command == "step") {
        fits = static_cast<bool>(in >> a) && a >= 0;
        if (fits)
            result = step(a);
    } else if (command == "settle") {
        result = settle();
    } else if (command == "print") {
        print();
    } else if (command == "save") {
        fits = static_cast<bool>(in >> file);
        if (fits && !game_.field.saveMap(file)) {
            problem = "cannot write " + file;
            return SIM_USAGE;
        }
    } else if (command == "autoplay") {
        fits = static_cast<bool>(in >> a) && a >= 0;
        if (fits)
            result = autoplay(a);
    } else {
        fits = false;
    }
    std::string extra;
    // An unknown command, a missing or invalid argument, or any word left over makes the line bad.
    if (!fits || in >> extra) {
        problem = "bad script line: " + line;
        return SIM_USAGE;
    }
    if (result == SIM_NOT_SETTLED)
        problem = "the board did not come to rest within 120 s";
    else if (result == SIM_BROKEN)
        problem = "the board broke a rule: " + broken_;
    return result;
}
