#include "graphics/image_builders.h"
#include "support/build_folders.h"
#include "support/run_data_copy.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A working folder of its own in which uiscript runs scripts.
class ScriptFolder : public ::testing::Test {
protected:
    // Runs uiscript on a script written as the named file.
    ToolRun play(const std::string& script, const std::string& file = "script.txt") const
    {
        folder.write(file, script);
        return runTool("uiscript", file);
    }
    TempFolder folder;
};

std::vector<unsigned char> solid(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), { b, g, r });
    return tgaFile(width, height, 24, true, pixels);
}

class UiScript : public ScriptFolder {
protected:
    void SetUp() override
    {
        folder.writeBytes("data/menu/back.tga", solid(800, 600, 40, 40, 120));
        folder.writeBytes("data/menu/bar.tga", solid(200, 10, 255, 0, 0));
        folder.writeBytes("data/menu/start.tga", solid(100, 40, 0, 200, 0));
        folder.write("data/menu/splash.ini", "[main]\n0=bg\n[bg]\ntype=static\npath=data\\menu\\back.tga\n");
        folder.write("data/menu/logo.ini",
                     "[main]\n0=bg\n1=loading\n2=start\n[bg]\ntype=static\npath=data\\menu\\back.tga\n"
                     "[loading]\ntype=progress\nx=300\ny=500\nleftpath=data\\menu\\bar.tga\n"
                     "[start]\ntype=button\nx=350\ny=400\npath=data\\menu\\start.tga\n");
        folder.write("data/menu/mainmenu.ini", "[main]\n0=play\n1=exit\n[play]\ntype=button\nx=10\ny=10\nxs=50\nys=50\n"
                                               "[exit]\ntype=button\nx=10\ny=500\nxs=50\nys=50\n");
        folder.write("data/menu/editname.ini", "[main]\n0=edit\n[edit]\ntype=edit\n");
    }
};

// The real game over the run folder's data, in a working folder of its own.
class UiScriptGame : public ScriptFolder {
protected:
    UiScriptGame() { linkRunData(folder); }
};

TEST_F(UiScript, RunsTheSplashTheLoadingAndTheLogoToTheMainMenu)
{
    const ToolRun run = play("wait 3000\nscreen\nshot splash.png\nwait 60\nscreen\nwidget loading\n"
                                            "widget start\nshot logo.png\nmove 400 420\ndown 400 420\nup 400 420\n"
                                            "screen\nwidget play\nquit\nscreen\n");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "screen splash\n"
                       "screen logo\n"
                       "widget loading x 300 y 500 xs 200 ys 10 visible 1 enabled 1 highlighted 0 pressed 0 value 1 "
                       "checked 0 text \"\"\n"
                       "widget start x 350 y 400 xs 100 ys 40 visible 1 enabled 1 highlighted 0 pressed 0 value 0 "
                       "checked 0 text \"\"\n"
                       "screen mainmenu\n"
                       "widget play x 10 y 10 xs 50 ys 50 visible 1 enabled 1 highlighted 0 pressed 0 value 0 "
                       "checked 0 text \"\"\n");
    for (const char* shot : { "splash.png", "logo.png" }) {
        ASSERT_TRUE(folder.exists(shot)) << shot;
        EXPECT_EQ(folder.read(shot).substr(1, 3), "PNG");
    }
    EXPECT_NE(folder.read("game.ini").find("score9=0"), std::string::npos) << "the shut-down ran";
}

TEST_F(UiScript, AnUnknownLineEndsWithCodeTwo)
{
    const ToolRun run = play("screen\nfly 1 2\nscreen\n");
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "screen splash\n");
}

TEST_F(UiScript, OpensScreensAndDialogsByName)
{
    folder.write("data/menu/options.ini", "[main]\n0=ok\n[ok]\ntype=button\nx=20\ny=30\nxs=80\nys=40\n");
    const ToolRun run = play("open mainmenu\nscreen\nwidget play\ndialog options\nscreen\nwidget ok\n"
                                          "widget play\nwait 20\nshot dialog.png\nopen splash\nscreen\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "screen mainmenu\n"
                       "widget play x 10 y 10 xs 50 ys 50 visible 1 enabled 1 highlighted 0 pressed 0 value 0 "
                       "checked 0 text \"\"\n"
                       "screen mainmenu\n"
                       "dialog options\n"
                       "widget ok x 20 y 30 xs 80 ys 40 visible 1 enabled 1 highlighted 0 pressed 0 value 0 "
                       "checked 0 text \"\"\n"
                       "widget play x 10 y 10 xs 50 ys 50 visible 1 enabled 1 highlighted 0 pressed 0 value 0 "
                       "checked 0 text \"\"\n"
                       "screen splash\n");
    EXPECT_TRUE(folder.exists("dialog.png"));
}

TEST_F(UiScript, OpenWithoutANameIsNotUnderstood)
{
    for (const char* line : { "open\n", "dialog\n" }) {
        const ToolRun run = play(line);
        EXPECT_EQ(run.code, 2) << line;
    }
}

TEST_F(UiScript, SpawnsEffectsByNameOnTheScreensThatShowThem)
{
    folder.writeBytes("data/fx/spark7.tga", solid(8, 48, 255, 255, 255));
    const ToolRun run = play("wait 3060\nscreen\nshot plain.png\nspawn sparkle 400 300\n"
                                          "spawn GiftBurst 200 200 8\nwait 20\nshot sparkle.png\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "screen logo\n");
    EXPECT_NE(folder.read("plain.png"), folder.read("sparkle.png"));

    for (const char* line : { "spawn fireworks 1 2\n", "spawn sparkle 1\n" })
        EXPECT_EQ(play(line).code, 2) << line;
}

// The real game over the run folder's data: a puzzle solved by its stored
// solution, played as clicks on the cells.
TEST_F(UiScriptGame, SolvesAPuzzleByItsStoredSolution)
{
        const ToolRun run = play("start puzzle 3\nwait 700\nstate\n"
                               // a click skips the title, a second closes the introduction
                               "down 20 580\nup 20 580\ndown 20 580\nup 20 580\ncell 58\nhint\n"
                               "swap 58 72\nwait 3000\nswap 44 45\nwait 3000\nstate\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "state mode 1 level 3 score 0 lives 0 wands 0 timeleft 60000 progress 0 goal 0 won 0 failed 0 "
                       "active 1 screen game dialog readyintro\n"
                       "cell 58 372 318\n"
                       "hint 60 74\n"
                       "state mode 1 level 4 score 0 lives 0 wands 0 timeleft 60000 progress 0 goal 0 won 0 failed 0 "
                       "active 1 screen game dialog puzzlesolved\n");
}

// The same puzzle with the keyboard alone: the introduction closes by
// itself, the first arrow shows the cursor in the middle of the board
// (cell 45), the arrows walk it, Enter and Space select, an arrow swaps.
TEST_F(UiScriptGame, SolvesAPuzzleWithTheKeyboardAlone)
{
        const ToolRun run = play("start puzzle 3\nwait 700\nuntil game 20000\nhint\n"
                               // to 58, select, swap down with 72
                               "key 37\nkey 37\nkey 40\nkey 13\nkey 40\nwait 3000\n"
                               // up to 44, select, swap right with 45
                               "key 38\nkey 38\nkey 32\nkey 39\nwait 3000\nstate\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "hint 60 74\n"
                       "state mode 1 level 4 score 0 lives 0 wands 0 timeleft 60000 progress 0 goal 0 won 0 failed 0 "
                       "active 1 screen game dialog puzzlesolved\n");
}

// The game as a player meets it: from the logo's start button through the
// main menu into each mode, a level ended each way (won, solved, lost with
// a life left and with none), and back to the menu; the screens in order
// and the music playing. The levels are ended by the debug words.
TEST_F(UiScriptGame, EveryModeFromTheMenuAndBack)
{
    folder.write("profiles.ini", "[main]\ncurrent=0\n[users]\n0=Tester\n");
        const ToolRun run = play("wait 3200\n"
        "screen\n"
        "music\n"
        "click start\n"
        "wait 700\n"
        "screen\n"
        "music\n"
        "click action\n"
        "wait 600\n"
        "screen\n"
        "music\n"
        "down 20 580\n"
        "up 20 580\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "screen\n"
        "music\n"
        "char yule\n"
        "wait 6000\n"
        "screen\n"
        "music\n"
        "click next\n"
        "wait 1500\n"
        "state\n"
        "down 20 580\n"
        "up 20 580\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "music\n"
        "key 27\n"
        "wait 1000\n"
        "click mainmenu\n"
        "wait 100\n"
        "click ok\n"
        "wait 1200\n"
        "screen\n"
        "music\n"
        "click puzzle\n"
        "wait 1200\n"
        "down 20 580\n"
        "up 20 580\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "char yule\n"
        "wait 4000\n"
        "screen\n"
        "key 32\n"
        "wait 1500\n"
        "screen\n"
        "wait 1000\n"
        "down 20 580\n"
        "up 20 580\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "state\n"
        "key 27\n"
        "wait 1000\n"
        "click mainmenu\n"
        "wait 100\n"
        "click ok\n"
        "wait 1200\n"
        "click cube\n"
        "wait 600\n"
        "down 20 580\n"
        "up 20 580\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "char yule\n"
        "wait 6000\n"
        "screen\n"
        "click mainmenu\n"
        "wait 1000\n"
        "screen\n"
        "music\n"
        "start quest 2\n"
        "wait 600\n"
        "wait 3000\n"
        "down 20 580\n"
        "up 20 580\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "char grinch\n"
        "wait 4000\n"
        "screen\n"
        "click yes\n"
        "wait 1200\n"
        "state\n"
        "wait 3000\n"
        "down 20 580\n"
        "up 20 580\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "down 20 580\n"
        "up 20 580\n"
        "wait 300\n"
        "char krampus\n"
        "wait 4000\n"
        "screen\n"
        "click no\n"
        "wait 1200\n"
        "screen\n"
        "music\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out,
        "screen logo\n"
        "music 1\n"
        "screen mainmenu\n"
        "music 1\n"
        "screen game\n"
        "dialog readyintro\n"
        "music 0\n"
        "screen game\n"
        "music 2\n"
        "screen game\n"
        "dialog levelcomplete\n"
        "music 0\n"
        "state mode 2 level 2 score 0 lives 0 wands 0 timeleft 60000 progress 0 goal 960 won 0 failed 0 active 1 screen game dialog readyintro\n"
        "music 2\n"
        "screen mainmenu\n"
        "music 1\n"
        "screen game\n"
        "dialog puzzlesolved\n"
        "screen game\n"
        "dialog readyintro\n"
        "state mode 1 level 2 score 0 lives 0 wands 0 timeleft 60000 progress 960 goal 960 won 0 failed 0 active 1 screen game dialog -\n"
        "screen game\n"
        "dialog levelcomplete\n"
        "screen mainmenu\n"
        "music 1\n"
        "screen game\n"
        "dialog timeup\n"
        "state mode 0 level 2 score 0 lives 4 wands 5 timeleft 150000 progress 900 goal 900 won 0 failed 0 active 1 screen game dialog readyintro\n"
        "screen game\n"
        "dialog gameover\n"
        "screen mainmenu\n"
        "music 1\n");
}

// autoplay moves as a person would until the level ends or a screen
// comes over the board.
TEST_F(UiScriptGame, AutoplayMovesUntilTheLevelEnds)
{
        const ToolRun run = play("start action\nwait 700\ndown 20 580\nup 20 580\ndown 20 580\nup 20 580\n"
                               "wait 300\nautoplay 3\nstate\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 11), "autoplay 3\n");
    EXPECT_NE(run.out.find("score "), std::string::npos);
    EXPECT_EQ(run.out.find("score 0 "), std::string::npos) << "the moves scored: " << run.out;
}

// The hint button and its key show a move at once; the state names it.
TEST_F(UiScriptGame, TheHintButtonAndItsKeyShowAMove)
{
    // The introduction and then the first tip clicked away.
        const ToolRun run = play("start action\nwait 700\ndown 20 580\nup 20 580\ndown 20 580\nup 20 580\nwait 500\n"
                               "down 20 580\nup 20 580\nwait 500\nhint\nclick hint\n"
                               "state\nkey 72\nstate\n");
    EXPECT_EQ(run.code, 0) << run.err;
    std::istringstream lines(run.out);
    std::string offered, first, second;
    std::getline(lines, offered);
    std::getline(lines, first);
    std::getline(lines, second);
    ASSERT_EQ(offered.rfind("hint ", 0), 0u) << run.out;
    const std::string pair = offered.substr(5);
    EXPECT_NE(first.find(" hinted " + pair), std::string::npos) << run.out;
    EXPECT_NE(second.find(" hinted " + pair), std::string::npos) << run.out;
}

// The whole game as a new player meets it: a name on the first start,
// episode 1 of the quest from the map into the reveal of episode 2 (each
// level played a little by autoplay and won by the debug word "yule"),
// the first three puzzles by their stored solutions, a level of the action
// and of the cube mode, the quest continued from the map to a game over
// ("krampus") and its high score; then the program started again, every
// mode going on where it was.
TEST_F(UiScriptGame, ANewPlayerThroughTheWholeGameAndBackAgain)
{
        const ToolRun first = play(R"(# A new player comes in and names herself.
click start
until editname
char Elf
click ok
until mainmenu
wait 600
# Episode 1 from the quest map: each level is played a little and won by
# the debug word "yule"; the introductions close by themselves.
click quest
until questmap
click episode1
until readyintro
until tiptile_dlg
click ok
autoplay 2
char yule
until levelcomplete
click next
until readyintro
until game
autoplay 2
char yule
until levelcomplete
click next
until readyintro
until tipscore_dlg
click ok
autoplay 2
char yule
until levelcomplete
click next
until readyintro
until tipwand_dlg
click ok
autoplay 2
char yule
until levelcomplete
click next
until readyintro
until game
autoplay 2
char yule
until levelcomplete
click next
until questmap
wait 3000
state
# The first three puzzles by their stored solutions.
click back
until mainmenu
click puzzle
until readyintro
until game
# The first puzzle's rule, in a balloon once the board rests.
wait 500
key 27
wait 300
swap 45 59
until puzzlesolved
ready
key 32
until readyintro
until game
swap 59 73
until puzzlesolved
ready
key 32
until readyintro
until game
swap 58 72
wait 3000
swap 44 45
until puzzlesolved
ready
key 32
until readyintro
until game
state
# Left through the pause menu.
key 27
click mainmenu
until confirm_dlg
click ok
until mainmenu
wait 600
# A level of the action and of the cube mode.
click action
until readyintro
until game
autoplay 2
char yule
until levelcomplete
click mainmenu
until mainmenu
click cube
until readyintro
until game
autoplay 2
char yule
until levelcomplete
click mainmenu
until mainmenu
wait 600
# The quest goes on from the map, and ends in a game over.
click quest
until continue
click ok
until readyintro
until game
state
char krampus
until gameover
click no
until mainmenu
click scores
until highscores
quit
)", "first.txt");
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, R"(autoplay 2
autoplay 2
autoplay 2
autoplay 2
autoplay 2
state mode 0 level 6 score 43440 lives 5 wands 5 timeleft 198100 progress 0 goal 0 won 0 failed 0 active 1 screen questmap dialog -
state mode 1 level 4 score 43440 lives 5 wands 5 timeleft 198100 progress 0 goal 0 won 0 failed 0 active 1 screen game dialog -
autoplay 2
autoplay 2
state mode 0 level 6 score 43440 lives 5 wands 5 timeleft 205000 progress 900 goal 900 won 0 failed 0 active 1 screen game dialog -
)");
    EXPECT_NE(folder.read("game.ini").find("name0=Elf"), std::string::npos) << "the high score after the game over";

        const ToolRun again = play(R"(# Started again: every mode goes on where it was.
click start
until mainmenu
click action
until readyintro
until game
state
key 27
click mainmenu
until confirm_dlg
click ok
until mainmenu
click puzzle
until readyintro
until game
state
key 27
click mainmenu
until confirm_dlg
click ok
until mainmenu
click quest
until questmap
widget continue
)", "again.txt");
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out, R"(state mode 2 level 2 score 270 lives 0 wands 0 timeleft 60000 progress 0 goal 960 won 0 failed 0 active 1 screen game dialog -
state mode 1 level 4 score 270 lives 0 wands 0 timeleft 60000 progress 0 goal 960 won 0 failed 0 active 1 screen game dialog -
widget continue x 300 y 250 xs 200 ys 50 visible 1 enabled 1 highlighted 0 pressed 0 value 0 checked 0 text "New game"
)");
}

// "char" types UTF-8 as the window delivers it, in the code page of the
// language: "J\xC3\xBCrgen" typed in German is that player in UTF-8, and
// the Russian main menu, whose fonts lack the u with diaeresis, shows
// "Jurgen". "widget" says texts in UTF-8.
TEST_F(UiScriptGame, CharTypesUtf8InTheLanguagesCodePage)
{
    const auto textOf = [](const std::string& out, const std::string& widget) {
        const std::size_t line = out.find("widget " + widget + " ");
        if (line == std::string::npos)
            return std::string("<none>");
        const std::size_t text = out.find(" text \"", line) + 7;
        return out.substr(text, out.find("\"\n", text) - text);
    };
    folder.write("game.ini", "[main]\r\nLanguage=de\r\n");
    const ToolRun typed = play("wait 3200\nclick start\nuntil editname\nchar J\xC3\xBC\xD0\x96rgen\nwidget edit\n"
                               "click ok\nuntil mainmenu\nwidget name\n");
    EXPECT_EQ(typed.code, 0) << typed.err;
    EXPECT_EQ(textOf(typed.out, "edit"), "J\xC3\xBCrgen") << "the Zhe refused";
    EXPECT_EQ(textOf(typed.out, "name"), "J\xC3\xBCrgen");
    EXPECT_NE(folder.read("profiles.ini").find("0=J\xC3\xBCrgen\r\n"), std::string::npos);

    folder.write("game.ini", "[main]\r\nLanguage=ru\r\n");
    const ToolRun shown = play("wait 3200\nclick start\nuntil mainmenu\nwidget name\n");
    EXPECT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(textOf(shown.out, "name"), "Jurgen");
}

// The quest won to its end by the debug words ("finale" jumps to level 39
// and wins it, "yule" wins level 40): the result enters the high scores
// shown after "winquest"; a second player then sees only the first
// episode, and the first player still all six, finished.
TEST_F(UiScriptGame, TheQuestWonReachesTheHighScoresAndEachPlayerKeepsTheirMap)
{
        const ToolRun run = play(R"(wait 3200
click start
until editname
char Elf
click ok
until mainmenu
click quest
until questmap
click episode1
until readyintro
until tiptile_dlg
click ok
wait 500
down 20 580
up 20 580
wait 500
char finale
until levelcomplete
click next
until readyintro
until game
wait 500
char yule
until levelcomplete
widget mainmenu
click next
until winquest
ready
key 32
until highscores
ready
key 27
wait 1500
screen
click name
until profilemenu
wait 1000
down 509 202
up 509 202
until editname
char Kit
click ok
until profilemenu
wait 500
click ok
until mainmenu
click quest
until questmap
wait 500
widget episode2
widget continue
click back
until mainmenu
click name
until profilemenu
wait 1000
down 509 227
up 509 227
down 509 227
up 509 227
wait 1000
screen
click quest
until questmap
wait 500
widget episode6
widget episode6_f
widget continue
)", "quest.txt");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, R"(widget mainmenu x 180 y 470 xs 200 ys 50 visible 0 enabled 1 highlighted 0 pressed 0 value 0 checked 0 text "Main menu"
screen mainmenu
widget episode2 x 314 y 40 xs 172 ys 156 visible 0 enabled 1 highlighted 0 pressed 0 value 0 checked 0 text "Replay"
widget continue x 300 y 250 xs 200 ys 50 visible 1 enabled 1 highlighted 0 pressed 0 value 0 checked 0 text "New game"
screen mainmenu
widget episode6 x 40 y 330 xs 172 ys 156 visible 1 enabled 1 highlighted 0 pressed 0 value 0 checked 0 text "Replay"
widget episode6_f x 40 y 330 xs 172 ys 156 visible 1 enabled 1 highlighted 0 pressed 0 value 0 checked 0 text ""
widget continue x 300 y 250 xs 200 ys 50 visible 1 enabled 1 highlighted 0 pressed 0 value 0 checked 0 text "New game"
)");
    const std::string settings = folder.read("game.ini");
    EXPECT_NE(settings.find("name0=Elf"), std::string::npos) << "the quest's result in the high scores";
    EXPECT_EQ(settings.find("name1=Elf"), std::string::npos) << "entered once";
}

// Every text on every screen the tour reaches reads with a contrast of at
// least 4.5 against what lies under it.
TEST_F(UiScriptGame, EveryTextOnTheTourReadsClearly)
{
    const ToolRun run = runTool("uiscript", std::string(build_folders::toolsSource) + "/uiscript/contrast_tour.txt");
    EXPECT_EQ(run.code, 0) << run.err;
    std::istringstream lines(run.out);
    int screens = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string verb, worst, screen;
        double ratio = 0.0;
        if (!(words >> verb >> worst >> screen >> ratio) || worst != "worst")
            continue;
        ++screens;
        EXPECT_GE(ratio, 4.5) << line;
    }
    EXPECT_GE(screens, 12) << run.out;
}

}  // namespace
