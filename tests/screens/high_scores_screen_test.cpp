// The high-score panel over the run folder's data: its table, the mode it
// opens on, and turning to the other modes' tables.
#include "foundation/current_language.h"
#include "game/board/play_modes.h"
#include "game/game_screen.h"
#include "game/program_state.h"
#include "graphics/graph.h"
#include "menu/ui_fonts.h"
#include "platform/messages.h"
#include "screens/high_scores_screen.h"
#include "support/live_screens.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

class HighScoresScreenTest : public LiveScreensWithPlayer {
protected:
    void TearDown() override
    {
        if (&currentLanguage() != &kLanguages[0]) {
            useLanguage(kLanguages[0]);
            loadUiFonts();
        }
        LiveScreensWithPlayer::TearDown();
    }
    static HighScoreTable& questTable() { return mutableHighScoreTable(playMode(MODE_QUEST)); }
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
    // The pixels where two whole frames differ.
    static int differingPixels(Sprite* a, Sprite* b)
    {
        int differing = 0;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                differing += pixel(a, x, y) != pixel(b, x, y);
        return differing;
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
        std::strcpy(questTable()[i].name, i % 2 ? "Ann" : "Maximilian");
        questTable()[i].score = scores[i];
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
    for (HighScore& entry : questTable())
        std::strcpy(entry.name, "Empty");
    panel.draw(0, 0, spelled);
    EXPECT_EQ(differingPixels(blank, spelled), 0);

    questTable()[3].score = 7;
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
        std::strcpy(questTable()[i].name, "Ann");
        questTable()[i].score = 1000 - i;
    }
    HighScoresScreen& panel = openScores();
    Sprite* plain = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    Sprite* marked = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    panel.draw(0, 0, plain);
    questTable()[4].relaxed = true;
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

// The mode's name as the panel shows it.
std::string_view modeNameShown(const HighScoresScreen& panel) { return panel.findChild("mode")->text; }

// The panel opens on the mode of the game last played, the quest's when
// no game was played yet or the mode keeps no table.
TEST_F(HighScoresScreenTest, ItOpensOnTheTableOfTheModeLastPlayed)
{
    struct Case {
        int played;  // -1: no game yet
        int shown;
        std::string_view name;
    };
    // In this order: the game screen, once made, stays.
    const Case cases[] = {
        { -1, MODE_QUEST, "Quest" },   { MODE_ACTION, MODE_ACTION, "Action" }, { MODE_CUBE, MODE_CUBE, "Cube" },
        { MODE_PUZZLE, MODE_QUEST, "Quest" }, { MODE_BLITZ, MODE_BLITZ, "Blitz" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.played >= 0) {
            auto* game = Screens->openScreenAs<GameScreen>("game", true);
            ASSERT_NE(game, nullptr);
            game->startMode(playMode(c.played));
            frames(100);
        }
        HighScoresScreen& panel = openScores();
        EXPECT_EQ(panel.shownMode().number, c.shown);
        EXPECT_EQ(modeNameShown(panel), c.name);
    }
}

// Right and the right arrow turn to the next mode's table, Left and the
// left arrow to the one before, round the four; Escape still closes.
TEST_F(HighScoresScreenTest, TheKeysAndTheArrowsTurnThroughTheFourTables)
{
    HighScoresScreen& panel = openScores();
    ASSERT_EQ(panel.shownMode().number, MODE_QUEST);
    struct Step {
        std::string_view input;  // a key, or a click on an arrow
        int shown;
        std::string_view name;
    };
    const Step steps[] = {
        { "Right", MODE_ACTION, "Action" }, { "Right", MODE_CUBE, "Cube" }, { "Right", MODE_BLITZ, "Blitz" },
        { "Right", MODE_QUEST, "Quest" },   { "Left", MODE_BLITZ, "Blitz" }, { "next", MODE_QUEST, "Quest" },
        { "prev", MODE_BLITZ, "Blitz" },    { "prev", MODE_CUBE, "Cube" },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.input) + " to " + std::string(step.name));
        if (step.input == "Right" || step.input == "Left")
            key(step.input == "Right" ? platform::KEY_RIGHT : platform::KEY_LEFT);
        else
            clickControl(std::string(step.input).c_str());
        frames(40);
        EXPECT_EQ(panel.shownMode().number, step.shown);
        EXPECT_EQ(modeNameShown(panel), step.name);
        EXPECT_EQ(panel.direction(), 0) << "the panel stays";
    }
    key(platform::KEY_ESCAPE);
    frames(1000);
    EXPECT_EQ(current(), "mainmenu");
}

// The rows drawn are the shown mode's: a change to its table shows, one to
// another table does not.
TEST_F(HighScoresScreenTest, TheRowsDrawnAreTheShownModesTable)
{
    HighScoresScreen& panel = openScores();
    key(platform::KEY_RIGHT);
    key(platform::KEY_RIGHT);
    frames(40);
    ASSERT_EQ(panel.shownMode().number, MODE_CUBE);
    Sprite* before = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    Sprite* after = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    const auto changesTheDrawing = [&](const PlayMode& mode) {
        panel.draw(0, 0, before);
        HighScore& top = mutableHighScoreTable(mode)[0];
        std::strcpy(top.name, "Zed");
        top.score = 4242;
        panel.draw(0, 0, after);
        top = {};
        return differingPixels(before, after) > 0;
    };
    for (const PlayMode& mode : playModes())
        EXPECT_EQ(changesTheDrawing(mode), mode.number == MODE_CUBE) << mode.nameKey;
    graphDeleteSprite(before);
    graphDeleteSprite(after);
}

// A row's name (UTF-8) is drawn in the fonts of the language in use; a
// letter they lack is drawn as the nearest they have (a Latin letter
// without its marks, a Russian one in Latin letters, else '?').
TEST_F(HighScoresScreenTest, NamesAreDrawnInTheFontsOfTheLanguage)
{
    struct Case {
        const char* language;
        const char* name;
        const char* other;
        bool alike;
    };
    const Case cases[] = {
        { "de", "J\xC3\xBCrgen", "Jurgen", false },
        { "ru", "J\xC3\xBCrgen", "Jurgen", true },
        { "ru", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Ivan", false },
        { "de", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Ivan", true },
        { "ru", "\xD1\x97", "?", true },  // Windows-1251 has it, the Russian fonts do not
        { "de", "\xE6\x9D\x8E", "?", true },
    };
    HighScoresScreen& panel = openScores();
    Sprite* drawn = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    Sprite* otherDrawn = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    for (const Case& c : cases) {
        useLanguage(*findLanguage(c.language));
        loadUiFonts();
        questTable()[0].score = 10;
        std::strcpy(questTable()[0].name, c.name);
        panel.draw(0, 0, drawn);
        std::strcpy(questTable()[0].name, c.other);
        panel.draw(0, 0, otherDrawn);
        EXPECT_EQ(differingPixels(drawn, otherDrawn) == 0, c.alike) << c.language << " " << c.other;
    }
    graphDeleteSprite(drawn);
    graphDeleteSprite(otherDrawn);
}

}  // namespace
