#pragma once
// One headless run of the game driven by a script: the start-up, frames on
// a simulated clock, input as window messages, and the shut-down.

#include <functional>
#include <iosfwd>
#include <string>

class GameScreen;
class Screen;

class UiSession {
public:
    UiSession(std::ostream& out, std::ostream& err);
    ~UiSession();
    UiSession(const UiSession&) = delete;
    UiSession& operator=(const UiSession&) = delete;

    // Runs one script line; false when the run has ended (quit, the game
    // asked to end) or the line was not understood (then exitCode is 2).
    bool run(const std::string& line);
    int exitCode = 0;
    // Called after every frame with its length in ms (the soak checks the
    // board there).
    std::function<void(int)> afterFrame;

private:
    void frames(int milliseconds);
    void mouse(unsigned message, int x, int y, unsigned buttons);
    void printScreen();
    void printWidget(const std::string& name);
    void openNamed(const std::string& name, bool asDialog);
    bool spawn(const std::string& name, int x, int y, std::istream& in);
    GameScreen* game() const;
    bool validCell(int index) const;
    bool startMode(const std::string& mode, std::istream& in);
    void printState();
    void printHint();
    void printTextContrast();
    bool framesUntil(const std::function<bool(const Screen&)>& done, int limit);
    bool clickControl(const std::string& name);
    bool waitForInput(std::istream& in);
    void clickCell(int index);
    void press(int x, int y);
    void clickAt(int x, int y);
    bool waitForRestingBoard();
    bool waitForScreen(const std::string& name, std::istream& in);
    int autoplay(int moves);
    bool strikeWithWand();
    void dragCell(int index, int dx, int dy);

    std::ostream& out_;
    std::ostream& err_;
    int frameLength_ = 20;
    bool ended_ = false;
};
