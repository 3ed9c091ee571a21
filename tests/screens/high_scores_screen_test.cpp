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

// A relaxed quest's result wears its mark after the name, and the legend
// beneath the table shows only while some row wears it.
TEST_F(HighScoresScreenTest, AMarkedRowShowsTheMarkAndTheLegendBeneath)
{
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        std::strcpy(HighScores[i].name, "Ann");
        HighScores[i].score = 1000 - i;
    }
    HighScoresScreen& panel = openScores();
    Sprite* plain = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    Sprite* marked = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    panel.draw(0, 0, plain);
    HighScores[4].relaxed = true;
    panel.draw(0, 0, marked);
    const auto changedBetween = [&](int top, int bottom) {
        int changed = 0, right = -1;
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                if (pixel(plain, x, y) != pixel(marked, x, y)) {
                    ++changed;
                    right = std::max(right, x);
                }
        return std::pair { changed, right };
    };
    for (int row = 0; row < HIGH_SCORE_COUNT; ++row) {
        const auto [changed, right] = changedBetween(rowLine(panel, row) - 12, rowLine(panel, row) + 12);
        EXPECT_EQ(changed > 0, row == 4) << row;
        if (row == 4) {
            EXPECT_LT(right, panel.x + HIGH_SCORE_SCORE_X - 60) << "the mark stays clear of the score";
        }
    }
    const int legend = panel.y + HIGH_SCORE_LEGEND_ROW;
    EXPECT_GT(changedBetween(legend - 12, legend + 12).first, 0) << "the legend";
    graphDeleteSprite(plain);
    graphDeleteSprite(marked);
}

}  // namespace
