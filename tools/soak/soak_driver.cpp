#include "soak_driver.h"

#include "effects/effect_system.h"
#include "game/game_screen.h"
#include "game/screen_names.h"
#include "menu/screen_manager.h"
#include "tools/uiscript/ui_session.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kAutoplayMoves = 8;
// Leave for the main menu and continue after this many level ends or this
// much play, whichever comes first.
constexpr int kLeaveEveryLevelEnds = 2;
constexpr std::int64_t kLeaveEveryMs = 45000;
constexpr int kQuietWaitMs = 10000;  // the longest wait for the effects to end before leaving
// A level lost this often in a row is won by the debug word, so that the
// game goes on to later levels.
constexpr int kPuzzleTries = 30, kQuestTries = 2;
constexpr std::int64_t kStuckMs = 180000;  // no move, screen change or level end this long is a dead end
constexpr std::int64_t kLeaveLimitMs = 120000;  // to reach the main menu at a mode's end

bool shownAndEnabled(const std::string& answer)
{
    return answer.find(" visible 1 enabled 1 ") != std::string::npos;
}

int number(const std::string& text)
{
    try {
        return std::stoi(text);
    } catch (...) {
        return -1;
    }
}

}  // namespace

SoakDriver::SoakDriver(UiSession& session, std::ostringstream& answers) : session_(session), answers_(answers)
{
    session_.afterFrame = [this](int ms) { checkFrame(ms); };
}

std::string SoakDriver::ask(const std::string& line)
{
    answers_.str("");
    answers_.clear();
    if (running_ && !session_.run(line))
        running_ = false;
    return answers_.str();
}

void SoakDriver::send(const std::string& line) { ask(line); }

// The words of the "state" line as pairs: "level" -> "3", ...
SoakDriver::Words SoakDriver::state()
{
    std::istringstream in(ask("state"));
    Words words;
    std::string key, value;
    in >> key;  // "state"
    while (in >> key >> value)
        words[key] = value;
    return words;
}

// Clicks a control of the screen or dialog this step found, when it is
// still showing (a dialog may have come since), takes input and the
// control takes clicks.
bool SoakDriver::clickIfShown(const std::string& control)
{
    std::string expected = "screen " + screen_ + "\n";
    if (!dialog_.empty())
        expected += "dialog " + dialog_ + "\n";
    if (ask("screen") != expected || ask("input") != "input 1\n" || !shownAndEnabled(ask("widget " + control)))
        return false;
    send("click " + control);
    return true;
}

void SoakDriver::problem(const std::string& what)
{
    if (figures_.firstProblem.empty())
        figures_.firstProblem = what;
}

// After every frame: the board of the game screen keeps its rules; its
// busy cells age only while the board plays.
void SoakDriver::checkFrame(int ms)
{
    now_ += ms;
    figures_.simulatedMs += ms;
    auto* game = Screens ? Screens->screenAs<GameScreen>(screen_name::kGame) : nullptr;
    const Screen* current = Screens ? Screens->currentScreen() : nullptr;
    if (!game || !current || (current != game && current->returnScreen != game))
        return;  // no level is showing
    const bool playing = current == game && game->isActive();
    const std::string broken = invariants_.check(game->play().field, playing ? ms : 0);
    if (!broken.empty()) {
        ++figures_.invariantFailures;
        problem("board: " + broken);
    }
}

SoakFigures SoakDriver::play(const std::string& mode, std::int64_t simulatedMs)
{
    mode_ = mode;
    halfTime_ = simulatedMs / 2;
    figures_ = {};
    resuming_ = leaving_ = false;
    beforeLeave_.clear();
    sameLevelTries_ = levelEndsSinceLeave_ = 0;
    lastProgress_ = lastLeave_ = now_;
    while (running_ && figures_.simulatedMs < simulatedMs)
        step();
    // Back to the main menu, saving the game, for the next mode.
    mode_.clear();
    leaving_ = true;
    for (const std::int64_t until = now_ + kLeaveLimitMs; running_ && leaving_ && now_ < until;)
        step();
    resuming_ = false;
    return figures_;
}

void SoakDriver::step()
{
    std::istringstream where(ask("screen"));
    std::string word, screen, dialog;
    where >> word >> screen >> word >> dialog;
    if (screen != screen_ || dialog != dialog_) {
        lastProgress_ = now_;
        if (dialog == screen_name::kLevelComplete || dialog == screen_name::kPuzzleSolved)
            levelEnded(true);
        else if (dialog == screen_name::kTimeUp || dialog == screen_name::kNoMovesPuzzle ||
                 dialog == screen_name::kRoundOver)
            levelEnded(false);
        else if (dialog == screen_name::kGameOver)
            ++figures_.gameOvers;
    }
    screen_ = screen;
    dialog_ = dialog;
    if (std::getenv("SOAK_TRACE"))
        std::fprintf(stderr, "%lld ms: %s %s\n", static_cast<long long>(now_), screen_.c_str(), dialog_.c_str());
    if (!dialog_.empty())
        onDialog(dialog_);
    else if (screen_ == screen_name::kGame)
        onGame();
    else
        onScreen(screen_);
    if (now_ - lastProgress_ > kStuckMs) {
        ++figures_.deadEnds;
        problem("no way on from " + screen_ + (dialog_.empty() ? "" : " under " + dialog_));
        lastProgress_ = now_;
        send("key 27");
    }
}

void SoakDriver::levelEnded(bool won)
{
    ++figures_.levelEnds;
    figures_.levelsWon += won;
    ++levelEndsSinceLeave_;
    sameLevelTries_ = won ? 0 : sameLevelTries_ + 1;
    const LiveAllocations now = liveAllocations();
    if (figures_.levelEnds == 1)
        figures_.firstEnd = now;
    if (figures_.simulatedMs >= halfTime_ && figures_.middleEnd.blocks == 0)
        figures_.middleEnd = now;
    figures_.lastEnd = now;
    if (!firstLevelEnd)
        firstLevelEnd = now;
    lastLevelEnd = now;
    if (now.bytes > mostAtLevelEnd.bytes)
        mostAtLevelEnd = now;
}

void SoakDriver::onGame()
{
    Words now = state();
    const PlayMode* played = modeOfControl(mode_);
    if (now["won"] == "1" || now["failed"] == "1") {
        send("wait 200");  // a level-end screen is coming
        return;
    }
    if (resuming_) {
        // The game goes on where it was left; a quest left after its game
        // over (played on with -1 lives) has ended, and a new one begins.
        resuming_ = false;
        ++figures_.restarts;
        const bool questOver = mode_ == "quest" && number(beforeLeave_["lives"]) < 0;
        const std::string level = questOver ? "1" : beforeLeave_["level"];
        const std::string score = questOver ? "0" : beforeLeave_["score"];
        // A mode of rounds begins a new one, and the puzzles keep no score.
        const bool keepsScore =
            played && (played->progress == ModeProgress::Quest || played->progress == ModeProgress::Endless);
        const bool scoreKept = !keepsScore || now["score"] == score;
        if (now["level"] != level || !scoreKept) {
            ++figures_.resumeMismatches;
            problem("left at level " + beforeLeave_["level"] + " score " + beforeLeave_["score"] +
                    ", continued at level " + now["level"] + " score " + now["score"]);
        }
    }
    // A quest left before any level was won starts anew from the map, as a
    // first visit does: it is left only after a win. A round left is lost:
    // one is left only after rounds have ended.
    const bool rounds = played && played->entry == ModeEntry::Round;
    const bool due = levelEndsSinceLeave_ >= kLeaveEveryLevelEnds || (!rounds && now_ - lastLeave_ >= kLeaveEveryMs);
    const bool leaveNow = leaving_ || (due && (mode_ != "quest" || figures_.levelsWon > 0));
    if (leaveNow && number(now["level"]) == lastLevel_ && figures_.moves > 0) {
        // At a quiet moment: points still on their way (a gem falling to
        // the collector) are not in the save.
        if (Effects && !Effects->empty() && quietWait_ < kQuietWaitMs) {
            quietWait_ += 500;
            send("wait 500");
            return;
        }
        quietWait_ = 0;
        leaving_ = true;
        levelEndsSinceLeave_ = 0;
        lastLeave_ = now_;
        send("key 27");
        send("wait 600");
        return;
    }
    lastLevel_ = number(now["level"]);
    const int tries = mode_ == "puzzle" ? kPuzzleTries : mode_ == "quest" ? kQuestTries : INT_MAX;
    if (sameLevelTries_ >= tries && now["active"] == "1") {
        send("char yule");
        send("wait 500");
        return;
    }
    std::istringstream answer(ask("autoplay " + std::to_string(kAutoplayMoves)));
    std::string word;
    int made = 0;
    answer >> word >> made;
    figures_.moves += made;
    if (made > 0)
        lastProgress_ = now_;
    else
        send("wait 500");
}

void SoakDriver::onDialog(const std::string& dialog)
{
    send("wait 300");
    if (dialog == screen_name::kResumeMenu)
        clickIfShown(leaving_ ? "mainmenu" : "ok");
    else if (dialog == screen_name::kConfirmLeave || dialog == screen_name::kContinueQuest)
        clickIfShown("ok");
    else if (dialog == screen_name::kEditName) {
        send("char Soak");
        clickIfShown("ok");
    } else if (dialog == screen_name::kLevelComplete)
        clickIfShown("next");
    else if (dialog == screen_name::kTimeUp)
        clickIfShown("yes");
    else if (dialog == screen_name::kGameOver)
        clickIfShown(++gameOverAnswers_ % 2 ? "yes" : "no");
    else if (dialog == screen_name::kRoundOver)
        clickIfShown(++roundOverAnswers_ % 2 ? "again" : "menu");
    else if (dialog == screen_name::kPuzzleSolved || dialog == screen_name::kNoMovesPuzzle) {
        send("wait 1200");
        send("key 32");
    } else if (dialog != screen_name::kReadyIntro && !clickIfShown("ok"))
        send("key 32");
}

void SoakDriver::onScreen(const std::string& screen)
{
    send("wait 300");
    if (screen == screen_name::kLogo)
        clickIfShown("start");
    else if (screen == screen_name::kMainMenu) {
        if (leaving_) {
            // The game as it was left, the save made.
            leaving_ = false;
            beforeLeave_ = state();
            resuming_ = beforeLeave_["mode"] != "";
            ++figures_.saves;
        }
        send("wait 300");
        if (!mode_.empty())
            clickIfShown(mode_);
    } else if (screen == screen_name::kQuestMap) {
        if (!clickIfShown("continue"))
            clickIfShown("episode1");
    } else if (screen == screen_name::kHighScores) {
        if (!clickIfShown("ok"))
            send("key 27");
    } else if (screen != screen_name::kSplash && !clickIfShown("ok"))
        send("key 32");
}
