// The texts mkdata stages: the words of every text the fonts draw are
// parted by the fonts' word space; keys, paths, comments, line ends and the
// words set in letter pictures stay as written.
#include "graphics/font.h"
#include "support/temp_folder.h"
#include "tools/mkdata/job.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

std::map<std::string, std::string> stagedTexts(const TempFolder& folder)
{
    mkdata::JobList jobs;
    mkdata::addTextJobs(jobs, folder.path() + "/data");
    std::map<std::string, std::string> files;
    for (const mkdata::Job& job : jobs) {
        mkdata::FileSet out;
        job.make(out);
        for (const auto& [name, bytes] : out.files())
            files[name] = std::string(bytes.begin(), bytes.end());
    }
    return files;
}

TEST(MkdataTexts, WordsOfDrawnTextsArePartedByTheWordSpace)
{
    TempFolder folder;
    folder.write("data/menu/panel.ini", "; the main menu\r\n[title]\r\npath=data\\menu\\a b.tga\r\nname=High scores\r\n"
                                        "[0]\r\nstr0=Click anywhere to go on.\r\n");
    folder.write("data/language.ini", "; texts\r\n[game]\r\nnewgame=New game\r\nlevelcomplete=LEVEL COMPLETE!\r\n");
    folder.write("data/menu/notes.txt", "not a layout");
    const std::string w(1, WORD_SPACE);
    const std::map<std::string, std::string> files = stagedTexts(folder);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files.at("data\\menu\\panel.ini"), "; the main menu\r\n[title]\r\npath=data\\menu\\a b.tga\r\nname=High" + w +
                                                     "scores\r\n[0]\r\nstr0=Click" + w + "anywhere" + w + "to" + w +
                                                     "go" + w + "on.\r\n");
    EXPECT_EQ(files.at("data\\language.ini"),
              "; texts\r\n[game]\r\nnewgame=New" + w + "game\r\nlevelcomplete=LEVEL COMPLETE!\r\n");
    EXPECT_EQ(textAsRead("New" + w + "game"), "New game");
}

}  // namespace
