#pragma once
// "puzzlesolved": a puzzle cleared. The title stays; after 1500 ms "press
// any key" shows, and any key or button then goes on to the next puzzle.

#include "screens/level_result_screen.h"

#include <string>

class PuzzleSolvedScreen final : public LevelResultScreen {
public:
    PuzzleSolvedScreen();
    void load(const char* file, const char* section) override;

protected:
    void open() override;
    void step(int ms) override;
    void paint(Sprite* target) override;
    void press(unsigned key, std::intptr_t lparam) override;
    bool controlsInPlace() const override { return prompting(); }

private:
    bool prompting() const;

    std::string pressAnyKey_;
    int openTime_ = 0;
    const SoundGroup* solved_ = nullptr;
};
