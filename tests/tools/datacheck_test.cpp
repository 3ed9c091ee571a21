/*
 * Checks datacheck both ways: the generated run folder must pass with exit 0 and " 0 problems",
 * and a copy damaged in five files must fail with one report per damage. datacheck names the tool
 * once for both tests.
 */
#include "support/build_folders.h"
#include "support/run_data_copy.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

ToolRun datacheck(const std::string& folder) { return runTool("datacheck", folder); }

TEST(Datacheck, TheGeneratedDataPasses)
{
    ToolRun run = datacheck(build_folders::runFolder);
    EXPECT_EQ(run.code, 0) << run.all();
    EXPECT_NE(run.all().find(" 0 problems"), std::string::npos) << run.all();
}

TEST(Datacheck, ReportsEachKindOfDamage)
{
    struct Damage {
        const char* what;
        std::function<void(const std::string& run)> apply;
        const char* report;
    };
    const Damage damages[] = {
        {"a missing strip", [](const std::string& r) { fs::remove(r + "/data/select.tga"); },
         "data\\select.tga: missing"},
        {"a strip one row short",
         [](const std::string& r) {
             // Opened for reading and writing so the file is not truncated; only the two bytes at
             // offset 14, the TGA header's image height, change.
             std::fstream f(r + "/data/gifts/NONE/active3.tga", std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(14);
             // The height goes in little-endian: low byte 959 & 255 = 191, then 959 >> 8 = 3; 959
             // is not a multiple of 20, hence the frames report.
             f.put(char(959 & 255));
             f.put(char(959 >> 8));
         },
         "does not divide into 20 frames"},
        {"a lost companion", [](const std::string& r) { fs::remove(r + "/data/fonts/_combo.tga"); },
         "_combo.tga: missing"},
        {"a broken metric file",
         [](const std::string& r) { std::ofstream(r + "/data/fonts/fontStatic.fh") << "no numbers"; },
         "fontStatic.fh: does not parse"},
        {"a damaged sound", [](const std::string& r) { std::ofstream(r + "/data/sound/swap0.wav") << "junk"; },
         "swap0.wav: not a RIFF WAVE file"},
    };
    // All in one copy, checked once: each damage is to a file of its own.
    TempFolder folder;
    const std::string run = copyOfRunData(folder);
    for (const Damage& d : damages)
        d.apply(run);
    const ToolRun result = datacheck(run);
    // Any non-zero code passes here.
    EXPECT_NE(result.code, 0);
    for (const Damage& d : damages)
        EXPECT_NE(result.all().find(d.report), std::string::npos) << d.what << "\n" << result.all();
}

}  // namespace
