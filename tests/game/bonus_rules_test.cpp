/*
 * Runs small FieldRig boards, written as text rows, through wand strikes, rainbow swaps and
 * teleports. It checks the sounds and effects the rig records, the wand and score counts, and the
 * grid afterwards.
 */
#include "support/field_rig.h"

#include <gtest/gtest.h>

namespace {

struct WandCase {
    int background;
    int layersAfter;
    const char* sound;
    int wandsAfter;
};

TEST(Wand, StrikesOnEveryBackground)
{
    // Background 2 leaves one layer behind. Background 3 plays the score-bonus sound while the
    // score stays 0, and background 4 adds a wand, taking the count from 4 to 5. Background 0 is
    // struck with no background sound.
    const WandCase cases[] = {
        {0, 0, nullptr, 4}, {1, 0, "sound flycell", 4}, {2, 1, "sound flycell", 4},
        {3, 0, "sound bonus_score", 4}, {4, 0, "sound bonus_wand", 5},
    };
    for (const WandCase& w : cases) {
        SCOPED_TRACE(w.background);
        FieldRig rig;
        // The first row starts with the background digit of cell 0, the cell that is clicked.
        rig.load({std::string(1, static_cast<char>('0' + w.background)) + "10020030", "040050020"});
        rig.game.armed = true;
        rig.click(0);
        EXPECT_TRUE(rig.has("sound magic"));
        EXPECT_FALSE(rig.game.armed);
        rig.settle();
        EXPECT_EQ(rig.field().levelPlay().layers, w.layersAfter);
        if (w.sound) {
            EXPECT_TRUE(rig.has(w.sound));
        }
        EXPECT_EQ(rig.game.wands, w.wandsAfter);
        EXPECT_EQ(rig.scorer().score, 0);
        EXPECT_TRUE(rig.starting("effect SpawnScorePopup").empty());
        EXPECT_TRUE(rig.starting("effect SpawnGlow").empty());
        // The struck cell is refilled with a new gift.
        EXPECT_NE(rig.field().cell(0).gift, nullptr);  // refilled
    }
}

TEST(Rainbow, TakesTheNeighboursColourAndCompletesALine)
{
    FieldRig rig;
    // The rainbow in cell 0 swaps with cell 1 and takes its neighbour's colour, which is enough to
    // complete a line in row 0.
    rig.load({"0r0010010", "020030020"}, MODE_PUZZLE);
    rig.swap(0, 1);
    EXPECT_TRUE(rig.has("sound raduga"));
    EXPECT_FALSE(rig.has("sound swap"));
    rig.settle();
    EXPECT_EQ(rig.grid(), "0.00.00.0\n020030020\n");
}

TEST(Rainbow, SpentWhereNoLineForms)
{
    FieldRig rig;
    rig.load({"0r0010020", "020030010"}, MODE_PUZZLE);
    rig.swap(0, 1);
    rig.settle();
    EXPECT_EQ(rig.grid(), "010010020\n020030010\n");
    EXPECT_EQ(rig.field().cell(0).gift->kind, KIND_ORDINARY);
}

TEST(Rainbow, DiagonalTargetDoesNothingButDropTheSelection)
{
    FieldRig rig;
    rig.load({"0r0010020", "020030010"}, MODE_PUZZLE);
    // Three cells per row, so cell 4 is row 1, column 1: diagonal to cell 0.
    rig.swap(0, 4);
    EXPECT_EQ(rig.field().selection().selectedCell, -1);
    EXPECT_FALSE(rig.field().selection().rainbowSelected);
    EXPECT_FALSE(rig.field().currentMove().busy);
    EXPECT_EQ(rig.field().cell(0).gift->colour, COLOUR_RAINBOW);
}

TEST(Teleport, ExchangesWithAFarGiftWithoutSwapBack)
{
    FieldRig rig;
    rig.load({"02t010030040030", "040050020010050"}, MODE_PUZZLE);
    // Five cells per row, so cell 9 is row 1, column 4: far from cell 0, which a teleport still
    // reaches.
    rig.swap(0, 9);
    EXPECT_TRUE(rig.has("sound teleport"));
    rig.settle();
    EXPECT_FALSE(rig.has("sound swapback"));
    EXPECT_EQ(rig.grid(), "050010030040030\n040050020010020\n");
    EXPECT_EQ(rig.field().cell(9).gift->kind, KIND_ORDINARY);
}

TEST(Teleport, LockedTargetRefuses)
{
    FieldRig rig;
    rig.load({"02t010031"}, MODE_PUZZLE);
    rig.click(0);
    // Calls teleport directly on the locked cell 2, after selecting cell 0.
    rig.field().teleport(0, 2);
    EXPECT_FALSE(rig.field().currentMove().busy);
    EXPECT_EQ(rig.field().cell(0).gift->kind, KIND_TELEPORT);
}

}  // namespace
