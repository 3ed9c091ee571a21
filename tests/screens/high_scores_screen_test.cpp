// The high-score panel's table over the run folder's data.
#include "game/program_state.h"
#include "graphics/graph.h"
#include "screens/high_scores_screen.h"
#include "support/live_screens.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class HighScoresScreenTest : public LiveScreensWithPlayer {
protected:
    void TearDown() override
    {
        for (HighScore& entry : HighScores)
            entry = {};
        LiveScreensWithPlayer::TearDown();
    }
    // The panel opened from the main menu and come to rest.
    HighScoresScreen& openScores()
    {
        Screens->openScreen("mainmenu", true);
        frames(520);
        clickControl("scores");
        frames(1000);
        auto* scores = dynamic_cast<HighScoresScreen*>(Screens->currentScreen());
        EXPECT_NE(scores, nullptr);
        return *scores;
    }
    static int rowLine(const HighScoresScreen& scores, int row)
    {
        return scores.y + HIGH_SCORE_FIRST_ROW + HIGH_SCORE_ROW_STEP * row;
    }
};

TEST_F(HighScoresScreenTest, ScoresEndAtOneRightEdgeAndNamesStartAtOneLeftEdge)
{
    const int scores[HIGH_SCORE_COUNT] = { 1000005, 100005, 10005, 1005, 105, 95, 45, 25, 15, 5 };
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        std::strcpy(HighScores[i].name, i % 2 ? "Ann" : "Maximilian");
        HighScores[i].score = scores[i];
    }
    HighScoresScreen& panel = openScores();
    ASSERT_EQ(panel.offset(), 0.0f);
    Sprite* withTable = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    Sprite* without = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    panel.draw(0, 0, withTable);
    panel.PanelScreen::draw(0, 0, without);

    const int scoreRight = panel.x + HIGH_SCORE_SCORE_X, nameLeft = panel.x + HIGH_SCORE_NAME_X;
    for (int row = 0; row < HIGH_SCORE_COUNT; ++row) {
        int right = -1, left = SCREEN_WIDTH;
        for (int y = rowLine(panel, row) - 12; y <= rowLine(panel, row) + 12; ++y)
            for (int x = panel.x + HIGH_SCORE_NAME_X - 10; x < SCREEN_WIDTH; ++x)
                if (pixel(withTable, x, y) != pixel(without, x, y)) {  // the table's ink
                    right = std::max(right, x);
                    left = std::min(left, x);
                }
        EXPECT_LE(right, scoreRight) << row;
        EXPECT_GE(right, scoreRight - 4) << row;
        EXPECT_GE(left, nameLeft - 2) << row;
        EXPECT_LE(left, nameLeft + 4) << row;
    }
    graphDeleteSprite(withTable);
    graphDeleteSprite(without);
}

TEST_F(HighScoresScreenTest, AnEntryWithoutANameShowsEmptyAndItsScore)
{
    HighScoresScreen& panel = openScores();
    Sprite* blank = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    Sprite* spelled = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    panel.draw(0, 0, blank);
    for (HighScore& entry : HighScores)
        std::strcpy(entry.name, "Empty");
    panel.draw(0, 0, spelled);
    int differing = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            differing += pixel(blank, x, y) != pixel(spelled, x, y);
    EXPECT_EQ(differing, 0);

    HighScores[3].score = 7;
    panel.draw(0, 0, spelled);
    for (int row = 0; row < HIGH_SCORE_COUNT; ++row) {
        bool changed = false;
        for (int y = rowLine(panel, row) - 12; y <= rowLine(panel, row) + 12 && !changed; ++y)
            for (int x = 0; x < SCREEN_WIDTH && !changed; ++x)
                changed = pixel(blank, x, y) != pixel(spelled, x, y);
        EXPECT_EQ(changed, row == 3) << row;
    }
    graphDeleteSprite(blank);
    graphDeleteSprite(spelled);
}

}  // namespace
