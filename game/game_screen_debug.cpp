// The debug words: typed on the game screen, each acts once when its last
// letter is typed.
#include "game/game_screen.h"

#include "menu/typed_word.h"

#include <array>

namespace {

struct DebugWord {
    const char* word;
    void (*act)(PlayState& play);
};

void win(PlayState& play)
{
    play.fillGoal();
    play.reportWon();
}

void jumpAndWin(PlayState& play, int level)
{
    play.level = level;
    win(play);
}

// Each word and what it does; the list is the whole set.
constexpr std::array<DebugWord, 9> kDebugWords = { {
    { "yule", [](PlayState& p) { win(p); } },
    { "sleigh", [](PlayState& p) { jumpAndWin(p, p.level + 4); } },
    { "finale", [](PlayState& p) { jumpAndWin(p, 39); } },
    { "rings", [](PlayState& p) { jumpAndWin(p, 5); } },
    { "solstice", [](PlayState& p) { jumpAndWin(p, 21); } },
    { "grinch", [](PlayState& p) {
          p.field.setTimeLeft(0);
          p.reportFailed();
      } },
    { "tinsel", [](PlayState& p) { p.scorer.addScore(24990); } },
    { "krampus", [](PlayState& p) {
          p.lives = 0;
          p.reportFailed();
      } },
    { "hurry", [](PlayState& p) { p.field.setTimeLeft(17000); } },
} };

}  // namespace

void GameScreen::runDebugWords()
{
    for (const DebugWord& entry : kDebugWords)
        if (typedWord(entry.word))
            entry.act(play_);
}
