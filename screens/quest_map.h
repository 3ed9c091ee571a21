#pragma once
// The quest map: the six episodes, of which the player's highest level has
// opened some (the others are drawn locked, and a click on one says how to
// open it); a click starts an episode or continues the saved quest, and
// a player with a quest to continue is asked first. After the last level
// of an episode the next one is revealed with circling sparks. Its title,
// language.ini's "questtitle", is set in letter pictures beneath the map.

#include "menu/screen.h"
#include "screens/word_image.h"

#include <array>
#include <string>

struct SoundGroup;

class QuestMap : public Screen {
public:
    QuestMap();
    void onActivate() override;
    int update(int milliseconds) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;
    int onCommand(Widget* child) override;

    // Plays the reveal of a newly opened episode (2 to 6).
    void revealEpisode(int episode);
    // The player declined to continue: the map waits for a click.
    void declineContinue() { questCompleted_ = true; }
    void answeredNo() override { declineContinue(); }

    // 0 for none, 1 to 6 an episode, 7 continue.
    int choice() const { return choice_; }
    bool revealing() const { return revealEpisode_ != 0; }
    bool takesInput() const override { return !revealing() && choice_ == 0; }
    bool offersContinue() const { return canContinue_; }

private:
    void label(const char* control, const std::string& text);
    void openEpisodes(int highest, bool boardSaved);
    void choose(int choice);
    void startChosen();
    void stepReveal(int ms);

    std::array<std::string, 5> texts_;  // restart, start, newgame, continue, locked
    WordImage title_;
    const SoundGroup* newEpisode_ = nullptr;
    int choice_ = 0;
    int fadeTimer_ = 0;
    bool questCompleted_ = false;
    bool firstVisit_ = false;
    bool canContinue_ = false;
    int revealEpisode_ = 0;
    int revealTimer_ = 0;
    float sparkAngle_ = 0.0f;
};
