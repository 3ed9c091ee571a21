// The tips setting goes to the player's record and back with a game's save
// and continue.
#include "game/board/play_state.h"
#include "game/player_files.h"
#include "game/program_state.h"
#include "game/settings.h"
#include "menu/widget.h"
#include "support/field_rig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TipsSetting : public ::testing::Test {
protected:
    void SetUp() override { copyText(CurrentPlayerName, "Dee"); }
    void TearDown() override { CurrentPlayerName[0] = 0; }
    FieldRig rig;
};

// The tips setting is the player's, kept in the record ("tips off") by a
// save and taken back by a continued game.
TEST_F(TipsSetting, GoesWithThePlayersRecord)
{
    ASSERT_TRUE(writeLevelMap(levelMapName(MODE_QUEST, 1),
                              boardFromText({ "110120130140", "120130140110", "130140110120" })));
    for (const bool tips : { false, true }) {
        ASSERT_TRUE(rig.game.startQuest(1));
        rig.settings.tips = tips;  // the tip dialog's box, during the game
        rig.game.saveGame();
        EXPECT_EQ(PlayerFiles("Dee").readRecord().tipsOff, !tips);

        HeldPlaySettings other;
        other.tips = !tips;
        HeadlessGame again(rig.media, rig.effects, rig.records, other);
        ASSERT_TRUE(again.continueQuest(1));
        EXPECT_EQ(other.tips, tips);
    }
}

}  // namespace
