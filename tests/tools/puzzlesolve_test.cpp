/*
 * Runs puzzlesolve on tiny boards written as puzzle.map in a FieldRig's working folder, whose
 * tuning the solver needs. It checks the shortest solution printed and the script written with
 * --write, that fieldsim wins the puzzle with that script, exit code 1 when no solution lies
 * within the depth, and exit code 2 for bad arguments, missing maps and broken tuning.
 */
#include "support/field_rig.h"
#include "support/tool_run.h"
#include "tools/puzzlesolve/solution_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Tiny boards, three characters per cell as mapinfo prints them.
const std::vector<std::string> ONE_MOVE = {"000010000", "010000010"};  // 0 1 0 over 1 0 1
const std::vector<std::string> TWO_MOVES = {"010010000000", "010010000010", "000000010000"};
const std::vector<std::string> STUCK = {"000010020", "0.0000010"};  // no swap makes a line

class PuzzlesolveTest : public ::testing::Test {
protected:
    // Writes the board as "puzzle.map" in the working folder, which has
    // the board's tuning.
    void write(const std::vector<std::string>& rows)
    {
        ASSERT_TRUE(writeLevelMap("puzzle.map", boardFromText(rows)));
    }

    FieldRig rig;
};

TEST_F(PuzzlesolveTest, FindsTheShortestSolutionAndWritesItsScript)
{
    struct Case {
        const std::vector<std::string>* rows;
        const char* solved;
        const char* swaps;
    };
    // ONE_MOVE's only move swaps cells 1 and 4, the middle of each row when cells count row by
    // row, which leaves the lower row 1 1 1.
    for (const Case& c : {Case {&ONE_MOVE, "solved in 1 moves: 1-4\n", "swap 1 4\nsettle\n"},
                          Case {&TWO_MOVES, "solved in 2 moves: ", "settle\nswap "}}) {
        write(*c.rows);
        const ToolRun run = runTool("puzzlesolve", "--write puzzle.solution puzzle.map");
        EXPECT_EQ(run.code, 0) << run.all();
        // rfind with position 0 matches only at the start, so the output must begin with the
        // expected text.
        EXPECT_EQ(run.out.rfind(c.solved, 0), 0u) << run.out;
        EXPECT_NE(run.out.find("branching: start "), std::string::npos);
        const std::string script = rig.folder.read("puzzle.solution");
        const std::string map = rig.folder.read("puzzle.map");
        // The script's fingerprint must equal that of the map file's bytes, tying the script to
        // the board it solves.
        EXPECT_EQ(scriptFingerprint(script),
                  mapFingerprint(std::vector<unsigned char>(map.begin(), map.end())));
        EXPECT_NE(script.find(c.swaps), std::string::npos) << script;
    }
}

TEST_F(PuzzlesolveTest, TheScriptWinsThePuzzleInFieldsim)
{
    write(TWO_MOVES);
    ASSERT_EQ(runTool("puzzlesolve", "--write puzzle.solution puzzle.map").code, 0);
    // The written script is run as it stands; the trace must reach won.
    const ToolRun run = runTool("fieldsim", "puzzle.map --mode puzzle --start --trace --script puzzle.solution");
    EXPECT_EQ(run.code, 0) << run.all();
    EXPECT_NE(run.out.find("\nwon\n"), std::string::npos);
    EXPECT_EQ(run.out.find("swapback"), std::string::npos);
}

TEST_F(PuzzlesolveTest, NoSolutionWithinTheDepthExitsWithOne)
{
    struct Case {
        const std::vector<std::string>* rows;
        const char* arguments;
        int code;
    };
    // The cases share one folder in this order, so puzzle.solution appears only in the last, the
    // one case that succeeds; TWO_MOVES needs a depth of 2.
    for (const Case& c : {Case {&STUCK, "puzzle.map", 1}, Case {&TWO_MOVES, "--max-depth 1 puzzle.map", 1},
                          Case {&TWO_MOVES, "--max-depth 2 puzzle.map", 0}}) {
        SCOPED_TRACE(c.arguments);
        write(*c.rows);
        const ToolRun run = runTool("puzzlesolve", std::string(c.arguments) + " --write puzzle.solution");
        EXPECT_EQ(run.code, c.code) << run.all();
        EXPECT_EQ(rig.folder.exists("puzzle.solution"), c.code == 0);
        // "no solution" opens the output exactly when the code is 1.
        EXPECT_EQ(run.out.find("no solution\n") == 0, c.code == 1);
    }
}

TEST_F(PuzzlesolveTest, WrongArgumentsMissingMapsAndMissingTuningExitWithTwo)
{
    write(ONE_MOVE);
    for (const char* arguments : {"", "--max-depth 0 puzzle.map", "--max-depth x puzzle.map", "missing.map",
                                  "puzzle.map other.map", "--fast puzzle.map", "puzzle.map --write"}) {
        SCOPED_TRACE(arguments);
        const ToolRun run = runTool("puzzlesolve", arguments);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
    // Replaces data/common.ini with a bare [properties] section while the map stays valid; the
    // error must name common.ini.
    rig.folder.write("data/common.ini", "[properties]\n");
    const ToolRun run = runTool("puzzlesolve", "puzzle.map");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("common.ini"), std::string::npos);
}

}  // namespace
