#pragma once
// The count of a quest level's time bonus: the "bonus" text widens, then a
// counter runs from 500 up by 250 a frame and stops on the bonus itself,
// waits, and the bonus flies off as digits.

#include "screens/bonus_digits.h"
#include "screens/growing_word.h"

class BonusCount {
public:
    enum class Stage { Widening, Counting, Waiting, Flying, Finished };

    void makeText(const char* text) { word_.make(text); }
    // waitTime: the pause on the bonus before it flies off.
    void start(int bonus, int waitTime);
    // One frame; true in the frame the count finishes.
    bool update(int ms);

    Stage stage() const { return stage_; }
    // The counted value so far, 0 before the first counting frame.
    int counter() const { return counter_; }
    // Whether this frame's counting is one that plays the tick.
    bool ticked() const { return ticked_; }
    void draw(Sprite* target) const;

private:
    void count(int ms);

    GrowingWord word_;
    BonusDigits digits_;
    Stage stage_ = Stage::Finished;
    int bonus_ = 0;
    int counter_ = 0;
    int countTime_ = 0;
    bool ticked_ = false;
    int waitTime_ = 0;
    int waited_ = 0;
};
