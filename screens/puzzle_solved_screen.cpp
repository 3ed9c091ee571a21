/*
 * Runs the puzzle-solved result screen. open plays the solved sound, shows the "puzzlesolved"
 * title and zeroes a clock that step advances each frame. Once that clock reaches 1500 ms, paint
 * adds the "press any key" text and press hands on to goOn; presses before then are ignored.
 */
#include "screens/puzzle_solved_screen.h"

#include "foundation/game_texts.h"
#include "graphics/font.h"
#include "menu/ui_fonts.h"
#include "sound/sound_group.h"

namespace {

constexpr int kSolvedTitleX = 120;
constexpr int kPromptTime = 1500;
constexpr int kPromptX = 400, kPromptY = 500;

}  // namespace

PuzzleSolvedScreen::PuzzleSolvedScreen() : solved_(LoadSoundGroup(GameSound::LevelCompletePuzzle)) {}

void PuzzleSolvedScreen::load(const char* file, const char* section)
{
    LevelResultScreen::load(file, section);
    pressAnyKey_ = gameText("pressanykey");
}

void PuzzleSolvedScreen::open()
{
    playSound(solved_);
    showTitle("puzzlesolved", kSolvedTitleX, 0);
    openTime_ = 0;
}

void PuzzleSolvedScreen::step(int ms)
{
    titleGone(ms);
    openTime_ += ms;
}

// openTime_ only grows between opens, so once this turns true it stays true; controlsInPlace
// follows it.
bool PuzzleSolvedScreen::prompting() const { return openTime_ >= kPromptTime; }

void PuzzleSolvedScreen::paint(Sprite* target)
{
    drawTitle(target);
    if (prompting())
        // The menu font's light letters with their dark rim read over any board.
        DrawString(target, MenuFont, kPromptX, kPromptY, pressAnyKey_.c_str(), 0, 0, 0);
}

void PuzzleSolvedScreen::press(unsigned, std::intptr_t)
{
    if (prompting())
        goOn();
}
