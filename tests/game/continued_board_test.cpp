// A quest left for the main menu and continued from the quest map comes
// back with the board it was left with, cell by cell.
#include "game/game_screen_fixture.h"
#include "game/player_files.h"
#include "game/program_state.h"

#include <cstring>
#include <ostream>
#include <vector>

namespace {

class ContinuedBoard : public GameScreenFixture {
protected:
    void SetUp() override
    {
        GameScreenFixture::SetUp();
        std::strcpy(CurrentPlayerName, "Tester");
    }
    void TearDown() override
    {
        CurrentPlayerName[0] = '\0';
        GameScreenFixture::TearDown();
    }

    // From the main menu to the quest the player's record holds, through
    // the quest map's question to continue it; the level's introduction and
    // tips closed.
    GameScreen& continueQuest()
    {
        EXPECT_TRUE(waitFor("mainmenu"));
        frames(600);
        clickOn("quest");
        EXPECT_TRUE(waitFor("continue"));
        clickOn("ok");
        EXPECT_TRUE(waitFor("readyintro"));
        closeIntroduction();
        waitPastTips("game");
        return board();
    }
    // Frames until the current screen is the one named, closing the tips
    // that a move may bring up on the way.
    void waitPastTips(std::string_view screenName)
    {
        ASSERT_TRUE(waitUntil([&] {
            if (current().ends_with("_dlg"))
                key(27);
            return current() == screenName;
        }));
    }
};

// What the player sees of a cell: a hole, or its layers and its gift
// (colour, kind, chains; -1 for none).
struct CellLook {
    int present = 0, background = 0;
    int colour = -1, kind = -1, lock = -1;
    bool operator==(const CellLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CellLook& c)
{
    return out << "{present " << c.present << " background " << c.background << " colour " << c.colour << " kind "
               << c.kind << " lock " << c.lock << "}";
}

std::vector<CellLook> lookOf(const GameField& field)
{
    std::vector<CellLook> cells;
    for (int i = 0; i < field.count; ++i) {
        const Cell& cell = field.cell(i);
        CellLook look { cell.present };
        if (cell.present)  // a hole shows no layers
            look.background = cell.background;
        if (cell.gift)
            look = { look.present, look.background, cell.gift->colour, cell.gift->kind, cell.gift->lock };
        cells.push_back(look);
    }
    return cells;
}

// Level 38 has holes, two layers, score and wand cells and chained gifts.
// The player's quest stands at its start. A few moves change the board;
// the player leaves through the pause menu as the game offers, comes back
// through the quest map, and finds every cell as it was, though the board
// held in memory was changed meanwhile.
TEST_F(ContinuedBoard, AContinuedQuestShowsTheBoardItWasLeftWith)
{
    SavedRecord record;
    record.quest.level = record.quest.highestLevel = 38;
    record.quest.lives = 3;
    ASSERT_TRUE(PlayerFiles("Tester").save(record, MODE_QUEST, nullptr));
    Screens->openScreen("mainmenu", true);
    GameScreen& screen = continueQuest();
    ASSERT_EQ(screen.play().level, 38);
    ASSERT_TRUE(screen.levelBegunAnew()) << "no board saved yet";
    GameField& field = screen.play().field;
    const std::vector<CellLook> atStart = lookOf(field);
    for (int move = 0; move < 3; ++move) {
        ASSERT_TRUE(waitUntil([&] { return field.lastFrame().rested; }));
        const int pair = field.findMove();
        ASSERT_NE(pair, 0);
        click(field.centreX(pairFirst(pair)), field.centreY(pairFirst(pair)));
        click(field.centreX(pairSecond(pair)), field.centreY(pairSecond(pair)));
        frames(100);
        waitPastTips("game");
    }
    ASSERT_TRUE(waitUntil([&] { return field.lastFrame().rested; }));
    const std::vector<CellLook> left = lookOf(field);
    ASSERT_NE(left, atStart) << "the moves changed the board";
    const int score = screen.play().scorer.score;

    key(27);
    ASSERT_EQ(current(), "resumemenu");
    frames(1000);
    clickOn("mainmenu");
    ASSERT_EQ(current(), "confirm_dlg");
    clickOn("ok");
    ASSERT_TRUE(waitFor("mainmenu"));
    ASSERT_TRUE(folder.exists("data/profiles/Testerquest.map"));

    // Whatever the board in memory holds now must not pass for the saved one.
    for (int i = 0; i < field.count; ++i) {
        field.cell(i).background = BACKGROUND_PLAIN;
        if (Gift* gift = field.cell(i).gift) {
            gift->colour = (gift->colour + 1) % ORDINARY_COLOURS;
            gift->lock = 0;
        }
    }

    GameScreen& again = continueQuest();
    EXPECT_FALSE(again.levelBegunAnew()) << "the saved board";
    EXPECT_EQ(again.play().level, 38);
    EXPECT_EQ(again.play().scorer.score, score);
    const std::vector<CellLook> continued = lookOf(again.play().field);
    ASSERT_EQ(continued.size(), left.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        EXPECT_EQ(continued[i], left[i]) << "cell " << i;
}

}  // namespace
