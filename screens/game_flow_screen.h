#pragma once
// The base of the screens that open and close a level as dialogs over the
// game screen. It finds the game, leaves by a choice (at once, or after a
// 500 ms fade to black during which every input is ignored), and gives
// the screens whose controls drop in their input rule: the controls take
// clicks once the drop-in has begun, where they are drawn, and show hover
// feedback only once they are in place.

#include "menu/screen.h"
#include "screens/drop_in.h"

#include <string>

class GameScreen;
class ProgressWidget;
struct SoundGroup;

// Where a level-start or level-end screen leaves to.
enum class FlowExit { NextLevel, RestartLevel, QuestMap, MainMenu };

class GameFlowScreen : public Screen {
public:
    void onActivate() final;
    int update(int milliseconds) final;
    void draw(int offsetX, int offsetY, Sprite* target) final;
    int keyDown(unsigned key, std::intptr_t lparam) final;
    int keyUp(unsigned key, std::intptr_t lparam) final;
    int mouseMove(std::uintptr_t wparam, std::intptr_t lparam) final;

    bool fading() const { return fadeTime_ >= 0; }
    const DropIn& dropIn() const { return dropIn_; }
    bool takesInput() const override { return !fading() && controlsInPlace(); }

protected:
    // On opening; every opening starts afresh.
    virtual void open() = 0;
    // One frame while the screen does not fade.
    virtual void step(int ms) = 0;
    // Over the snapshot of the game, before the fade.
    virtual void paint(Sprite* target) = 0;
    // Input while the screen does not fade; by default the drop-in rule.
    virtual void press(unsigned key, std::intptr_t lparam);
    // Whether press takes input now; by default once the controls have
    // dropped into place.
    virtual bool controlsInPlace() const { return dropIn_.begun() && dropIn_.inPlace(); }
    virtual void release(unsigned key, std::intptr_t lparam);
    virtual void hover(std::uintptr_t wparam, std::intptr_t lparam);

    static void playSound(const SoundGroup* sound);

    // The game screen beneath; none when the screen was opened without it.
    GameScreen* game() const;
    ProgressWidget* gameTimeBar() const;
    void leave(FlowExit exit);
    void leaveAfterFade(FlowExit exit);
    void drawControls(Sprite* target, int offsetY);

    DropIn dropIn_;

private:
    void closeOverGame();
    Widget* controlAt(int px, int py) const;

    int fadeTime_ = -1;  // -1 while not fading
    FlowExit exit_ = FlowExit::MainMenu;
};
