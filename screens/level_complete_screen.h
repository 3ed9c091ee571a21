#pragma once
// "levelcomplete": a quest, action or cube level won. It shows the level's
// results and counts up the time bonus (added to the score as the level
// was concluded) while the game's time bar drains, then its controls
// drop in: "next" goes on, "mainmenu" leaves for the main menu.

#include "screens/bonus_count.h"
#include "screens/level_result_screen.h"

class PlayState;

class LevelCompleteScreen final : public LevelResultScreen {
public:
    LevelCompleteScreen();
    void load(const char* file, const char* section) override;
    int onCommand(Widget* child) override;

    const BonusCount& bonusCount() const { return count_; }

protected:
    void open() override;
    void step(int ms) override;
    void paint(Sprite* target) override;

private:
    enum class Stage { Title, Count, Controls };

    void showResults(const PlayState& play, int bonus);
    void countStep(int ms);
    void showControls();
    // The game's time bar drains as the bonus is counted.
    void drainTimeBar() const;

    Stage stage_ = Stage::Title;
    BonusCount count_;
    int bonus_ = 0;
    int timeEnd_ = 0;
    const SoundGroup* complete_ = nullptr;
    const SoundGroup* pop_ = nullptr;
    const SoundGroup* tick_ = nullptr;
};
