// The quest map: which episodes a player's record opens, what its buttons
// say and do, the question to continue, and the reveal of a new episode.
#include "game/game_screen.h"
#include "graphics/font.h"
#include "game/player_files.h"
#include "game/program_state.h"
#include "screens/quest_map.h"
#include "support/live_screens.h"

#include <vector>

namespace {

// Fixture on live screens with a player named "Tester", whose quest record each test writes before
// opening the map.
class QuestMapTest : public LiveScreensWithPlayer {
protected:
    // Saves a quest-mode record with the given level, highest level and lives under the fixture's
    // player, failing the test if saving fails.
    void saveQuest(int level, int highest, int lives)
    {
        SavedRecord record;
        record.quest.level = level;
        record.quest.highestLevel = highest;
        record.quest.lives = lives;
        ASSERT_TRUE(PlayerFiles("Tester").save(record, MODE_QUEST, nullptr));
    }
    QuestMap& map()
    {
        // The main menu is opened first, without the flag given to the map, and the map opens on
        // top of it.
        Screens->openScreen("mainmenu", false);
        return *dynamic_cast<QuestMap*>(Screens->openScreen("questmap", true));
    }
    // Lists which of episodes 1 to 6 have a visible control named "episode" plus the number and
    // the suffix; a missing control counts as not shown.
    std::vector<int> shown(const char* suffix)
    {
        std::vector<int> episodes;
        for (int e = 1; e <= 6; ++e)
            if (const Widget* w =
                    Screens->findChild("questmap")->findChild(("episode" + std::to_string(e) + suffix).c_str());
                w && w->visible)
                episodes.push_back(e);
        return episodes;
    }
    std::string text(const char* control)
    {
        // textAsRead turns the control's text into a string comparable with the plain English
        // captions.
        return textAsRead(Screens->findChild("questmap")->findChild(control)->text);
    }
};

TEST_F(QuestMapTest, ANewPlayerSeesTheFirstEpisodeToStart)
{
    QuestMap& quest = map();
    // A new record opens only episode 1, shows no "_f" controls, and shows "_l" controls for the
    // other five.
    EXPECT_EQ(shown(""), std::vector<int> { 1 });
    EXPECT_TRUE(shown("_f").empty());
    EXPECT_EQ(text("episode1"), "Start");
    EXPECT_FALSE(quest.offersContinue());
    frames(100);
    EXPECT_EQ(current(), "questmap") << "nothing to continue";
    EXPECT_EQ(shown("_l"), (std::vector<int> { 2, 3, 4, 5, 6 }));
}

// A locked episode looks locked, and a click on it says how to open it
// rather than doing nothing.
TEST_F(QuestMapTest, AClickOnALockedEpisodeSaysHowToOpenIt)
{
    QuestMap& quest = map();
    frames(100);
    // The lock message stays empty until a locked episode is clicked. The click picks no episode,
    // so choice stays 0 and the map stays open.
    EXPECT_EQ(text("lockinfo"), "");
    clickControl("episode4_l");
    EXPECT_EQ(quest.choice(), 0);
    EXPECT_EQ(text("lockinfo"), "Win the episode before to open this one");
    frames(600);
    EXPECT_EQ(current(), "questmap");
}

TEST_F(QuestMapTest, HighestLevelTwelveOpensThreeEpisodesAndAsksToContinue)
{
    saveQuest(12, 12, 3);
    map();
    // Episode 3 begins at level 12, as the test that starts it shows, so a highest level of 12
    // opens episodes 1 to 3. Episode 3 is the one to start, and the earlier two can be replayed.
    EXPECT_EQ(shown(""), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(shown("_f"), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(shown("_l"), (std::vector<int> { 4, 5, 6 }));
    EXPECT_EQ(text("episode3"), "Start");
    EXPECT_EQ(text("episode2"), "Replay");
    // The continue question opens by itself within 20 ms. Once cancelled, it does not come back.
    frames(20);
    EXPECT_EQ(current(), "continue");
    clickControl("cancel");
    frames(100);
    EXPECT_EQ(current(), "questmap") << "asked once";
}

TEST_F(QuestMapTest, AQuestOnItsLastLifeIsOfferedToContinue)
{
    saveQuest(9, 9, 0);
    EXPECT_TRUE(map().offersContinue()) << "the last life is still played";
}

TEST_F(QuestMapTest, AQuestThatCannotGoOnIsNeverOfferedToContinue)
{
    struct Case {
        int level, highest, lives;
    };
    // None of these records gets an offer: level 41, 255 lives, or -1 lives. The continue button
    // then reads "New game", and the map stays without a question.
    for (const Case& c : { Case { 41, 41, 2 }, Case { 9, 9, 255 }, Case { 9, 9, -1 } }) {
        saveQuest(c.level, c.highest, c.lives);
        QuestMap& quest = map();
        EXPECT_FALSE(quest.offersContinue()) << c.level << " " << c.lives;
        EXPECT_EQ(text("continue"), "New game");
        frames(100);
        EXPECT_EQ(current(), "questmap");
    }
    // The button acts on the last case's map. Its new quest starts at level 1 with START_LIVES.
    clickControl("continue");
    frames(600);
    auto* game = dynamic_cast<GameScreen*>(Screens->findChild("game"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->play().level, 1) << "a new quest";
    EXPECT_EQ(game->play().lives, START_LIVES);
}

TEST_F(QuestMapTest, ADamagedHighestLevelOpensNoMoreThanTheSavedLevel)
{
    saveQuest(7, 200, 4);
    map();
    // The saved level 7 limits what opens, giving two episodes despite the highest level of 200.
    EXPECT_EQ(shown(""), (std::vector<int> { 1, 2 }));
}

TEST_F(QuestMapTest, AnEpisodeStartsAtItsFirstLevel)
{
    saveQuest(20, 20, 5);
    map();
    frames(20);
    // The continue question is dismissed first because it sits on top of the episode buttons.
    clickControl("cancel");
    clickControl("episode3");
    EXPECT_EQ(current(), "questmap") << "fading out";
    // After the 520 ms fade-out, play starts at level 12, episode 3's first level, not at the
    // saved level 20.
    frames(520);
    auto* game = dynamic_cast<GameScreen*>(Screens->findChild("game"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->play().level, 12);
}

TEST_F(QuestMapTest, TheRevealOfANewEpisodeIgnoresClicks)
{
    saveQuest(6, 6, 5);
    QuestMap& quest = map();
    quest.revealEpisode(2);
    // During the reveal a click picks nothing.
    clickControl("episode1");
    EXPECT_EQ(quest.choice(), 0);
    // The reveal lasts more than 2000 ms and has ended by 2700 ms.
    frames(2000);
    EXPECT_TRUE(quest.revealing());
    frames(700);
    EXPECT_FALSE(quest.revealing());
    EXPECT_EQ(current(), "questmap") << "no question after a reveal";
    clickControl("episode2");
    // Once the reveal is over, the new episode can be picked as usual.
    EXPECT_EQ(quest.choice(), 2);
}

TEST_F(QuestMapTest, TheFramesOfARevealAreTheMapDrawnWhole)
{
    saveQuest(6, 6, 5);
    QuestMap& quest = map();
    quest.revealEpisode(2);
    // The loop stops when the reveal ends and is capped at 30 steps of 100 ms.
    for (int step = 0; step < 30 && quest.revealing(); ++step) {
        frames(100);
        ASSERT_EQ(framePixels(quest), wholePixels(quest)) << "after " << (step + 1) * 100 << " ms";
    }
    EXPECT_FALSE(quest.revealing());
    clickControl("episode2");
    frames(200);
    // The fade-out after the choice is checked the same way.
    EXPECT_EQ(framePixels(quest), wholePixels(quest)) << "fading out";
}

// The same reveal, each frame drawn only where it changed, as drawn whole.
TEST_F(QuestMapTest, TheFramesOfARevealDrawnWhereTheyChangedAreTheFramesDrawnWhole)
{
    saveQuest(6, 6, 5);
    // Turns on the per-frame comparison of partial drawing with whole drawing; frameChecks returns
    // its tallies.
    compareFramesWithWhole();
    QuestMap& quest = map();
    quest.revealEpisode(2);
    ASSERT_TRUE(quest.revealing());
    // At most 150 steps of 20 ms, so the loop ends even if the reveal does not.
    for (int step = 0; step < 150 && quest.revealing(); ++step)
        frames(20);
    EXPECT_FALSE(quest.revealing());
    frames(1000);
    clickControl("episode2");
    frames(600);
    const FrameChecks& checks = frameChecks();
    EXPECT_EQ(checks.unlikeWhole, 0) << "first at frame " << checks.firstUnlike;
    // More frames went through the region or unchanged paths than were drawn whole. The zero
    // mismatch count therefore covers partial drawing, not just full redraws.
    EXPECT_GT(checks.inRegions + checks.unchanged, checks.whole);
}

}  // namespace
