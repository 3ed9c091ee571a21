#include "ui_session.h"

#include "effects/effect_system.h"
#include "effects/spawn_by_name.h"
#include "foundation/current_language.h"
#include "foundation/player_settings.h"
#include "game/game_screen.h"
#include "game/board/level_map.h"
#include "game/screen_names.h"
#include "graphics/font.h"
#include "graphics/screenshot.h"
#include "menu/checkbox_widget.h"
#include "menu/progress_widget.h"
#include "menu/screen_manager.h"
#include "platform/code_page_text.h"
#include "platform/messages.h"
#include "shell/frame_clock.h"
#include "shell/startup.h"
#include "sound/music_player.h"
#include "tools/uiscript/text_contrast.h"

#include <algorithm>
#include <cstdio>
#include <deque>

#include <ostream>
#include <sstream>

using namespace platform;

namespace {

std::int64_t simulatedMs = 0;
std::int64_t simulatedCounter() { return simulatedMs; }
std::int64_t millisecondRate() { return 1000; }
// A cell's column offset is its distance from the grid's left edge (a
// cell centre less half a cell).
constexpr int kGridCentreX = 250 + 24;

// A person holds the button about 80 ms and pauses before the next click.
constexpr int kClickHold = 80, kClickPause = 160;
constexpr int kMoveWait = 10000;  // ms a board may take to come to rest
constexpr int kScreenWait = 20000;
constexpr int kAsideX = 20, kAsideY = 580;  // clear of the board and the panel

// The simulated window always has the mouse.
bool mouseInSimulatedWindow() { return true; }

// The ms a line gives after its words, 20 s when it gives none.
int waitLimit(std::istream& in)
{
    int given = 0;
    return in >> given ? given : kScreenWait;
}

}  // namespace

UiSession::UiSession(std::ostream& out, std::ostream& err) : out_(out), err_(err)
{
    frameClock.readCounter = simulatedCounter;
    frameClock.counterFrequency = millisecondRate;
    readPlayerSettings();  // as the shell reads them at entry
    gameStartUp(nullptr);
    if (Screens)
        Screens->cursorInWindow = mouseInSimulatedWindow;
}

UiSession::~UiSession() { gameShutDown(); }

void UiSession::frames(int milliseconds)
{
    for (int spent = 0; spent < milliseconds && !ended_; spent += frameLength_) {
        simulatedMs += frameLength_;
        if (gameFrame())
            ended_ = true;
        if (afterFrame)
            afterFrame(frameLength_);
    }
}

void UiSession::mouse(unsigned message, int x, int y, unsigned buttons)
{
    if (Screens)
        Screens->handleMessage(message, buttons, packMousePosition(x, y));
}

void UiSession::printScreen()
{
    Screen* current = Screens ? Screens->currentScreen() : nullptr;
    if (!current) {
        out_ << "screen none\n";
        return;
    }
    if (current->returnScreen)
        out_ << "screen " << current->returnScreen->name << "\ndialog " << current->name << "\n";
    else
        out_ << "screen " << current->name << "\n";
}

void UiSession::printWidget(const std::string& name)
{
    Screen* current = Screens ? Screens->currentScreen() : nullptr;
    Widget* w = current ? current->findChild(name.c_str()) : nullptr;
    if (!w && current && current->returnScreen)
        w = current->returnScreen->findChild(name.c_str());
    if (!w) {
        out_ << "widget " << name << " none\n";
        return;
    }
    const auto* slider = dynamic_cast<ProgressWidget*>(w);
    const auto* box = dynamic_cast<CheckboxWidget*>(w);
    out_ << "widget " << w->name << " x " << w->x << " y " << w->y << " xs " << w->xs << " ys " << w->ys << " visible "
         << w->visible << " enabled " << w->enabled << " highlighted " << w->highlighted << " pressed " << w->pressed
         << " value " << (slider ? slider->value : 0.0f) << " checked " << (box ? box->checked : 0) << " text \""
         << utf8FromCodePage(textAsRead(w->text), currentLanguage().codePage) << "\"\n";
}

// Opens a screen by name as the current screen, or as a dialog over it, so
// that every screen can be looked at before there is a way to it; the next
// frame ("wait") draws it.
void UiSession::openNamed(const std::string& name, bool asDialog)
{
    if (!Screens)
        return;
    if (asDialog)
        Screens->openDialog(name.c_str());
    else
        Screens->openScreen(name.c_str(), true);
}

// Starts a catalogue effect (false for an unknown name); the optional numbers default to those that
// show it best (a gift burst of colour 0, a flying score cell thrown from
// its own column, a small gem).
bool UiSession::spawn(const std::string& name, int x, int y, std::istream& in)
{
    int arg = 0, arg2 = 0;
    if (!(in >> arg))
        arg = sameTextIgnoringCase(name, "gem") ? 1 : sameTextIgnoringCase(name, "scorepopup") ? 100 : 0;
    if (!(in >> arg2))
        arg2 = x - kGridCentreX;
    return Effects && spawnByName(*Effects, name, x, y, arg, arg2);
}

GameScreen* UiSession::game() const
{
    return Screens ? Screens->screenAs<GameScreen>(screen_name::kGame) : nullptr;
}

bool UiSession::validCell(int index) const
{
    const GameScreen* screen = game();
    return screen && index >= 0 && index < screen->play().field.count;
}

// Opens the game screen and starts a mode as the menus do.
bool UiSession::startMode(const std::string& mode, std::istream& in)
{
    int level = 1;
    const bool numbered = mode == "quest" || mode == "puzzle" || mode == "continue";
    if (numbered && !(in >> level))
        return false;
    auto* screen = Screens ? Screens->openScreenAs<GameScreen>(screen_name::kGame, true) : nullptr;
    if (!screen)
        return false;
    if (mode == "quest")
        screen->startQuest(level);
    else if (mode == "puzzle")
        screen->startPuzzle(level);
    else if (mode == "continue")
        screen->continueQuest(level);
    else if (const PlayMode* row = modeOfControl(mode))
        screen->startMode(*row);
    else
        return false;
    return true;
}

void UiSession::printState()
{
    const GameScreen* screen = game();
    if (!screen) {
        out_ << "state none\n";
        return;
    }
    const PlayState& play = screen->play();
    const Screen* current = Screens->currentScreen();
    const bool dialog = current && current->returnScreen;
    out_ << "state mode " << play.field.modeNumber() << " level " << play.level << " score " << play.scorer.score
         << " lives " << play.lives << " wands " << play.wands << " timeleft " << play.field.clock().timeLeft
         << " progress " << static_cast<int>(play.scorer.progress) << " goal " << play.scorer.goal << " won "
         << play.won << " failed " << play.failed << " active " << screen->isActive() << " screen "
         << (dialog ? current->returnScreen->name : current ? current->name : "none") << " dialog "
         << (dialog ? current->name : "-");
    if (play.hintedMove)
        out_ << " hinted " << pairFirst(play.hintedMove) << " " << pairSecond(play.hintedMove);
    out_ << "\n";
}

// The first possible move the board offers, as a person would spot it.
// Each text of the current screen with its contrast, then the worst.
void UiSession::printTextContrast()
{
    Screen* screen = Screens ? Screens->currentScreen() : nullptr;
    if (!screen)
        return;
    const std::vector<TextContrast> texts = measureTextContrast(*screen);
    char figure[16];
    for (const TextContrast& text : texts) {
        std::snprintf(figure, sizeof figure, "%.2f", text.ratio);
        out_ << "contrast " << text.control << " " << figure << "\n";
    }
    const auto worst = std::min_element(texts.begin(), texts.end(),
                                        [](const TextContrast& a, const TextContrast& b) { return a.ratio < b.ratio; });
    if (worst != texts.end()) {
        std::snprintf(figure, sizeof figure, "%.2f", worst->ratio);
        out_ << "contrast worst " << screen->name << " " << figure << " " << worst->control << "\n";
    }
}

void UiSession::printHint()
{
    const int move = game()->play().field.findMove();
    if (move)
        out_ << "hint " << pairFirst(move) << " " << pairSecond(move) << "\n";
    else
        out_ << "hint none\n";
}

// Frames until done holds for the current screen or dialog, at most limit
// ms; whether it came.
bool UiSession::framesUntil(const std::function<bool(const Screen&)>& done, int limit)
{
    for (int waited = 0; !ended_; waited += frameLength_) {
        const Screen* current = Screens ? Screens->currentScreen() : nullptr;
        if (current && done(*current))
            return true;
        if (waited >= limit)
            break;
        frames(frameLength_);
    }
    return false;
}

// A left click at the centre of a control of the current screen or dialog
// once it is shown, enabled and in place and the screen takes input
// (frames until then, at most kScreenWait ms); false when it does not come.
bool UiSession::clickControl(const std::string& name)
{
    const Widget* control = nullptr;
    const bool ready = framesUntil(
        [&](const Screen& current) {
            control = current.findChild(name.c_str());
            return control && control->visible && control->enabled && current.takesInput();
        },
        kScreenWait);
    if (!ready) {
        err_ << "uiscript: no control " << name << " to click\n";
        return false;
    }
    press(control->x + control->xs / 2, control->y + control->ys / 2);
    return true;
}

// Frames until the current screen takes input, at most the given ms (20 s
// by default); false when it does not.
bool UiSession::waitForInput(std::istream& in)
{
    if (framesUntil([](const Screen& current) { return current.takesInput(); }, waitLimit(in)))
        return true;
    err_ << "uiscript: the screen took no input\n";
    return false;
}

// Frames until the screen of that name is current (or the dialog open),
// at most the given ms (20 s by default); false when it does not come.
bool UiSession::waitForScreen(const std::string& name, std::istream& in)
{
    if (framesUntil([&](const Screen& current) { return name == current.name; }, waitLimit(in)))
        return true;
    err_ << "uiscript: " << name << " did not come\n";
    return false;
}

// Frames until the board of the game screen rests and takes input, at
// most kMoveWait ms, a tutorial tip clicked away as a person would; false
// when it does not (a dialog, another screen).
bool UiSession::waitForRestingBoard()
{
    // One frame first: the board's rest is known only once it has been
    // stepped since the last input (a tip may open at its first rest).
    for (int waited = 0; waited < kMoveWait && !ended_; waited += frameLength_) {
        frames(frameLength_);
        const GameScreen* screen = game();
        const PlayState& play = screen->play();
        if (Screens->currentScreen() != screen)
            return false;
        if (screen->tutorialOpen())
            clickAt(kAsideX, kAsideY);
        else if (screen->isActive() && play.field.lastFrame().rested && !play.field.currentMove().busy && !play.won &&
                 !play.failed)
            return true;
    }
    return false;
}

// Moves as a person makes them: the board's first move, or, when none
// starts anything, a magic wand on the first gift it can take. Stops at
// a level's end or any screen over the board; returns the moves made.
int UiSession::autoplay(int moves)
{
    int made = 0;
    for (; made < moves && waitForRestingBoard(); ++made) {
        PlayState& play = game()->play();
        if (const int move = play.field.findMove()) {
            clickCell(pairFirst(move));
            clickCell(pairSecond(move));
            continue;
        }
        if (!strikeWithWand())
            break;
    }
    return made;
}

bool UiSession::strikeWithWand()
{
    PlayState& play = game()->play();
    const Widget* magic = game()->findChild("magic");
    if (play.wands <= 0 || !magic || !magic->visible)
        return false;
    for (int i = 0; i < play.field.count; ++i)
        if (play.field.isSelectable(i)) {
            clickAt(magic->x + magic->xs / 2, magic->y + magic->ys / 2);
            clickCell(i);
            return true;
        }
    return false;
}

// The left button pressed on a place and held for a moment.
void UiSession::press(int x, int y)
{
    mouse(MSG_MOUSEMOVE, x, y, 0);
    mouse(MSG_LBUTTONDOWN, x, y, MOUSE_LBUTTON);
    frames(kClickHold);
    mouse(MSG_LBUTTONUP, x, y, 0);
}

void UiSession::clickAt(int x, int y)
{
    press(x, y);
    frames(kClickPause);
}

// A person's click: the button held for a moment, then a pause.
void UiSession::clickCell(int index)
{
    const PlayState& play = game()->play();
    clickAt(play.field.centreX(index), play.field.centreY(index));
}

void UiSession::dragCell(int index, int dx, int dy)
{
    const PlayState& play = game()->play();
    const int x = play.field.centreX(index), y = play.field.centreY(index);
    mouse(MSG_MOUSEMOVE, x, y, 0);
    mouse(MSG_LBUTTONDOWN, x, y, MOUSE_LBUTTON);
    frames(kClickHold);
    mouse(MSG_MOUSEMOVE, x + dx, y + dy, MOUSE_LBUTTON);
    frames(kClickHold);
    mouse(MSG_LBUTTONUP, x + dx, y + dy, 0);
    frames(kClickPause);
}

bool UiSession::run(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word[0] == '#')
        return true;
    int a = 0, b = 0;
    const auto twoNumbers = [&] { return static_cast<bool>(in >> a >> b); };
    if (word == "wait" && in >> a)
        frames(a);
    else if (word == "fps" && in >> a && a > 0)
        frameLength_ = 1000 / a > 0 ? 1000 / a : 1;
    else if (word == "move" && twoNumbers())
        mouse(MSG_MOUSEMOVE, a, b, 0);
    else if (word == "down" && twoNumbers())
        mouse(MSG_LBUTTONDOWN, a, b, MOUSE_LBUTTON);
    else if (word == "up" && twoNumbers())
        mouse(MSG_LBUTTONUP, a, b, 0);
    else if (word == "rdown" && twoNumbers())
        mouse(MSG_RBUTTONDOWN, a, b, MOUSE_RBUTTON);
    else if (word == "rup" && twoNumbers())
        mouse(MSG_RBUTTONUP, a, b, 0);
    else if (word == "dblclick" && twoNumbers()) {
        mouse(MSG_LBUTTONDOWN, a, b, MOUSE_LBUTTON);
        mouse(MSG_LBUTTONUP, a, b, 0);
        mouse(MSG_LBUTTONDBLCLK, a, b, MOUSE_LBUTTON);
        mouse(MSG_LBUTTONUP, a, b, 0);
    } else if (word == "key" && in >> a) {
        if (Screens) {
            Screens->handleMessage(MSG_KEYDOWN, static_cast<unsigned>(a), 1);
            Screens->handleMessage(MSG_KEYUP, static_cast<unsigned>(a), 1 | KEY_PREVIOUS_DOWN | KEY_TRANSITION_UP);
        }
    } else if (word == "char") {
        // UTF-8 text, delivered as the window delivers typed text.
        std::string text;
        std::getline(in >> std::ws, text);
        std::deque<platform::Message> typed;
        platform::pushTypedText(text, typed);
        for (const platform::Message& m : typed)
            if (Screens)
                Screens->handleMessage(m.message, m.wparam, m.lparam);
    } else if (word == "shot" && in >> word) {
        if (!graphSaveScreenshot(word.c_str()))
            err_ << "uiscript: could not write " << word << "\n";
    } else if (word == "screen")
        printScreen();
    else if (word == "widget" && in >> word)
        printWidget(word);
    else if (word == "open" && in >> word)
        openNamed(word, false);
    else if (word == "dialog" && in >> word)
        openNamed(word, true);
    else if (word == "spawn" && in >> word && twoNumbers() && spawn(word, a, b, in))
        ;
    else if (word == "start" && in >> word && startMode(word, in))
        ;
    else if (word == "state")
        printState();
    else if (word == "contrast")
        printTextContrast();
    else if (word == "board" && game())
        out_ << describeGrid(game()->play().field.toLevelMap());
    else if (word == "until" && in >> word && waitForScreen(word, in))
        ;
    else if (word == "click" && in >> word && clickControl(word))
        ;
    else if (word == "ready" && waitForInput(in))
        ;
    else if (word == "input") {
        const Screen* current = Screens ? Screens->currentScreen() : nullptr;
        out_ << "input " << (current && current->takesInput() ? 1 : 0) << "\n";
    }
    else if (word == "music") {
        const MusicPlayer* music = GetMusicPlayer();
        out_ << "music " << (music ? music->kind : -1) << "\n";
    } else if (word == "autoplay" && in >> a && game()) {
        out_ << "autoplay " << autoplay(a) << "\n";
    } else if (word == "hint" && game())
        printHint();
    else if (word == "cell" && in >> a && validCell(a))
        out_ << "cell " << a << " " << game()->play().field.centreX(a) << " " << game()->play().field.centreY(a)
             << "\n";
    else if (word == "swap" && twoNumbers() && validCell(a) && validCell(b)) {
        clickCell(a);
        clickCell(b);
    } else if (int index = 0; word == "drag" && in >> index >> a >> b && validCell(index))
        dragCell(index, a, b);
    else if (word == "quit")
        return false;
    else {
        err_ << "uiscript: not understood: " << line << "\n";
        exitCode = 2;
        return false;
    }
    return !ended_;
}
