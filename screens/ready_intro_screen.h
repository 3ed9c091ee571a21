#pragma once
// "readyintro": the start of every level. In the quest mode the previous
// level's picture first fades away in a ring of sparks and the time bar
// fills; then the level's title pops up letter by letter, "GO!" grows with
// a bounce, and the screen closes by itself: the game music starts and, in
// the quest mode with tips on, the level's tip dialog opens. A click or
// Escape skips it all.

#include "game/level_pictures.h"
#include "menu/letter_popup.h"
#include "screens/circling_sparks.h"
#include "screens/game_flow_screen.h"
#include "screens/word_image.h"

#include <memory>
#include <string>

class ReadyIntroScreen final : public GameFlowScreen {
public:
    enum class Phase { Reveal, Title, Go };

    ReadyIntroScreen();
    void load(const char* file, const char* section) override;
    Phase phase() const { return phase_; }

protected:
    void open() override;
    void step(int ms) override;
    void paint(Sprite* target) override;
    void press(unsigned key, std::intptr_t lparam) override;

private:
    void startReveal(const EpisodePicture& previous);
    void reveal();
    void grow(int ms);
    void startGo();
    void finish();
    // The share of the time bar filled so far.
    float timeBarFill() const;

    WordImage go_;
    std::string levelText_;
    int xCenter_ = 0, yCenter_ = 0, timeRelax_ = 0;

    Phase phase_ = Phase::Title;
    bool quest_ = false;  // a level of episodes: its picture is revealed, its tip follows
    bool againstClock_ = false;  // the time bar fills while the title shows
    int level_ = 0;
    std::unique_ptr<LetterPopup> title_;
    EpisodePicture previous_;
    CirclingSparks sparks_;
    bool starBurst_ = false;
    int revealEnd_ = 0;
    bool fillsTimeBar_ = false;
    int clock_ = 0;
    int goTime_ = 0;
    bool popped_ = false;
    const SoundGroup* present_ = nullptr;
    const SoundGroup* pop_ = nullptr;
};

// The tip dialog that follows a quest level's introduction, or none.
const char* levelTipDialog(int questLevel);
