#pragma once
// Plays the real game, driven through a uiscript session, for a stretch of
// simulated time in one mode. It answers every screen as a person would
// (level ends, tips, the question after a game over, the quest map), moves
// with autoplay, leaves for the main menu now and then and continues, and
// checks the board after every frame. It counts what happened and the
// live allocations at every level end.

#include "game/board/field_invariants.h"
#include "live_allocations.h"

#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>

class UiSession;

struct SoakFigures {
    std::int64_t simulatedMs = 0;
    int levelEnds = 0, levelsWon = 0, moves = 0;
    int saves = 0, restarts = 0, gameOvers = 0;
    int invariantFailures = 0, resumeMismatches = 0, deadEnds = 0;
    std::string firstProblem;
    // Live allocations at the mode's first level end, at the first one in
    // the second half of its time, and at its last.
    LiveAllocations firstEnd, middleEnd, lastEnd;
};

class SoakDriver {
public:
    // The session writes its answers into answers.
    SoakDriver(UiSession& session, std::ostringstream& answers);

    // Plays the mode (its main menu button: "quest", "blitz"...) for that much
    // simulated time, from whatever screen is showing.
    SoakFigures play(const std::string& mode, std::int64_t simulatedMs);
    // False once the session has ended (the game quit or a line failed).
    bool running() const { return running_; }

    // Live allocations at the first level end of the whole run and at the
    // last; the most at any level end.
    std::optional<LiveAllocations> firstLevelEnd;
    LiveAllocations lastLevelEnd, mostAtLevelEnd;

private:
    using Words = std::map<std::string, std::string>;

    std::string ask(const std::string& line);
    void send(const std::string& line);
    Words state();
    bool clickIfShown(const std::string& control);
    void step();
    void onGame();
    void onDialog(const std::string& dialog);
    void onScreen(const std::string& screen);
    void levelEnded(bool won);
    void checkFrame(int ms);
    void problem(const std::string& what);

    UiSession& session_;
    std::ostringstream& answers_;
    bool running_ = true;
    std::string mode_;
    std::int64_t halfTime_ = 0;
    SoakFigures figures_;
    FieldInvariants invariants_;
    std::string screen_, dialog_;
    std::int64_t now_ = 0, lastProgress_ = 0, lastLeave_ = 0;
    int quietWait_ = 0, sameLevelTries_ = 0, lastLevel_ = 0, levelEndsSinceLeave_ = 0, gameOverAnswers_ = 0,
        roundOverAnswers_ = 0;
    bool leaving_ = false, resuming_ = false;
    Words beforeLeave_;
};
