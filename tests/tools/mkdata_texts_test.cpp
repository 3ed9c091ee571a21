// The texts mkdata stages: the words of every text the fonts draw are
// parted by the fonts' word space; keys, paths, comments, line ends and the
// words set in letter pictures stay as written. Each language listed in
// LINGUAS gets a copy with its .po file's translations in its code page,
// English where it has none; the template lists every text once.
#include "graphics/font.h"
#include "support/temp_folder.h"
#include "tools/mkdata/po_file.h"
#include "tools/mkdata/texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Builds mkdata's text jobs for the data folder under FOLDER and, when PO names a folder below it,
// its translations; runs each job and gathers every file it makes under its name, a path with
// backslashes. An empty PO passes an empty path, so only the English texts are staged; a name made
// twice keeps the later bytes.
std::map<std::string, std::string> stagedTexts(const TempFolder& folder, const std::string& po = "")
{
    mkdata::JobList jobs;
    mkdata::addTextJobs(jobs, folder.path() + "/data", po.empty() ? "" : folder.path() + "/" + po);
    std::map<std::string, std::string> files;
    for (const mkdata::Job& job : jobs) {
        mkdata::FileSet out;
        job.make(out);
        for (const auto& [name, bytes] : out.files())
            files[name] = std::string(bytes.begin(), bytes.end());
    }
    return files;
}

// One-character string of the fonts' word space, for building expected texts.
const std::string w(1, WORD_SPACE);

void writeSources(const TempFolder& folder)
{
    // CRLF lines with a comment, a path key and two drawn texts, so the tests see what changes and
    // what stays.
    folder.write("data/menu/panel.ini", "; the main menu\r\n[title]\r\npath=data\\menu\\a b.tga\r\nname=High scores\r\n"
                                        "[0]\r\nstr0=Click anywhere to go on.\r\n");
    folder.write("data/language.ini", "; texts\r\n[game]\r\nnewgame=New game\r\n; said big\r\n"
                                      "levelcomplete=LEVEL COMPLETE!\r\n");
}

TEST(MkdataTexts, WordsOfDrawnTextsArePartedByTheWordSpace)
{
    TempFolder folder;
    writeSources(folder);
    // notes.txt adds no staged file, so the count stays two.
    folder.write("data/menu/notes.txt", "not a layout");
    const std::map<std::string, std::string> files = stagedTexts(folder);
    ASSERT_EQ(files.size(), 2u);
    // Only the spaces inside name and str0 turn into the word space; the comment, section names
    // and the path, with its own space, are as written.
    EXPECT_EQ(files.at("data\\menu\\panel.ini"), "; the main menu\r\n[title]\r\npath=data\\menu\\a b.tga\r\nname=High" + w +
                                                     "scores\r\n[0]\r\nstr0=Click" + w + "anywhere" + w + "to" + w +
                                                     "go" + w + "on.\r\n");
    // levelcomplete, under the comment line, keeps its plain space while newgame's is replaced.
    EXPECT_EQ(files.at("data\\language.ini"),
              "; texts\r\n[game]\r\nnewgame=New" + w + "game\r\n; said big\r\nlevelcomplete=LEVEL COMPLETE!\r\n");
    // textAsRead turns the word space back into a plain space.
    EXPECT_EQ(textAsRead("New" + w + "game"), "New game");
}

TEST(MkdataTexts, EachLanguageGetsItsTranslationsInItsCodePage)
{
    TempFolder folder;
    writeSources(folder);
    // A comment line, two codes on one line and one on the next: ru, pl and de are all staged.
    folder.write("po/LINGUAS", "# languages\nru pl\nde\n");
    folder.write("po/ru.po", "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                             "msgid \"New game\"\nmsgstr \"\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x8F \xD0\xB8\xD0\xB3\xD1\x80\xD0\xB0\"\n\n"
                             "msgid \"LEVEL COMPLETE!\"\nmsgstr \"\xD0\xA3\xD0\xA0\xD0\x9E\xD0\x92\xD0\x95\xD0\x9D\xD0\xAC \xD0\x9F\xD0\xA0\xD0\x9E\xD0\x99\xD0\x94\xD0\x95\xD0\x9D\"\n");
    // "Łatwo" stored in code page 1250; a character it lacks keeps the English text.
    folder.write("po/pl.po", "msgid \"New game\"\nmsgstr \"\xC5\x81" "atwo gra\"\n\n"
                             "msgid \"High scores\"\nmsgstr \"Wyniki \xE2\x98\x83\"\n");
    folder.write("po/de.po", "msgid \"New game\"\nmsgstr \"Neues Spiel\n");  // damaged: no closing quote
    const std::map<std::string, std::string> files = stagedTexts(folder, "po");
    // newgame's space becomes the word space in ru's code page too, while levelcomplete keeps a
    // plain one.
    EXPECT_EQ(files.at("data\\lang\\ru\\language.ini"),
              "; texts\r\n[game]\r\nnewgame=\xCD\xEE\xE2\xE0\xFF" + w + "\xE8\xE3\xF0\xE0\r\n; said big\r\n"
              "levelcomplete=\xD3\xD0\xCE\xC2\xC5\xCD\xDC \xCF\xD0\xCE\xC9\xC4\xC5\xCD\r\n");
    // ru.po has no menu texts, so ru's panel.ini is the staged English one byte for byte.
    EXPECT_EQ(files.at("data\\lang\\ru\\menu\\panel.ini"), files.at("data\\menu\\panel.ini"));
    EXPECT_EQ(files.at("data\\lang\\pl\\language.ini"),
              "; texts\r\n[game]\r\nnewgame=\xA3" "atwo" + w + "gra\r\n; said big\r\nlevelcomplete=LEVEL COMPLETE!\r\n");
    // The fallback is per text: pl's panel keeps "High scores" while pl's newgame, checked just
    // above, is translated.
    EXPECT_NE(files.at("data\\lang\\pl\\menu\\panel.ini").find("name=High" + w + "scores"), std::string::npos);
    // The damaged file leaves texts the game takes for damaged: English, said in gerr.log.
    EXPECT_EQ(files.at("data\\lang\\de\\language.ini").find("[game]"), std::string::npos);
    // Besides the damaged language.ini, de gets no menu copies.
    EXPECT_EQ(files.count("data\\lang\\de\\menu\\panel.ini"), 0u);
}

TEST(MkdataTexts, TheTemplateListsEachTextOnceWithItsPlaces)
{
    TempFolder folder;
    writeSources(folder);
    folder.write("data/menu/other.ini", "[ok]\r\nname=New game\r\n[blank]\r\nname= \r\n");
    const std::string pot = mkdata::textTemplate(folder.path() + "/data");
    // "New game" comes from two files but is listed once, with both places on its #: line.
    EXPECT_NE(pot.find("#: data/language.ini:[game]newgame data/menu/other.ini:[ok]name\nmsgid \"New game\"\n"),
              std::string::npos)
        << pot;
    EXPECT_NE(pot.find("#: data/menu/panel.ini:[0]str0\nmsgid \"Click anywhere to go on.\"\n"), std::string::npos);
    // The comment above levelcomplete comes out as a translator comment with a note that the text
    // is set in letter pictures.
    EXPECT_NE(pot.find("#. said big Set in letter pictures"), std::string::npos) << pot;
    // The blank name " " of other.ini and the path's "a b.tga" are not listed as texts.
    EXPECT_EQ(pot.find("msgid \" \""), std::string::npos);
    EXPECT_EQ(pot.find("a b.tga"), std::string::npos);
    // What msgmerge and msgfmt read back: every text, untranslated.
    EXPECT_TRUE(mkdata::parsePo(pot).empty());
}

TEST(PoFiles, OnlyPlainTranslatedMessagesAreTaken)
{
    const std::string po = "# header\nmsgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\n"
                           "#: data/language.ini:[game]newgame\nmsgid \"New game\"\nmsgstr \"Neues \"\n\"Spiel\"\n\n"
                           "#, fuzzy\nmsgid \"Start\"\nmsgstr \"Los\"\n\n"
                           "msgid \"Options\"\nmsgstr \"\"\n\n"
                           "msgctxt \"menu\"\nmsgid \"Quest\"\nmsgstr \"Abenteuer\"\n\n"
                           "msgid \"gift\"\nmsgid_plural \"gifts\"\nmsgstr[0] \"Geschenk\"\nmsgstr[1] \"Geschenke\"\n\n"
                           "msgid \"Say \\\"hi\\\"\\\\\"\nmsgstr \"Sag \\\"hallo\\\"\\\\\"\n\n"
                           "#~ msgid \"Old\"\n#~ msgstr \"Alt\"\n";
    const mkdata::Translations expected = {{"New game", "Neues Spiel"}, {"Say \"hi\"\\", "Sag \"hallo\"\\"}};
    EXPECT_EQ(mkdata::parsePo(po), expected);
}

TEST(PoFiles, DamageIsReportedWithItsLine)
{
    // Cases: an unclosed string, msgstr without quotes, a string with no keyword, the unknown
    // keyword msgtxt and the unknown escape \q; each must throw PoError naming its line.
    const std::pair<const char*, const char*> cases[] = {
        {"msgid \"a\"\nmsgstr \"b\n", "line 2"},
        {"msgid \"a\"\nmsgstr b\n", "line 2"},
        {"\"stray\"\n", "line 1"},
        {"msgid \"a\"\nmsgtxt \"b\"\n", "line 2"},
        {"msgid \"a\\q\"\n", "line 1"},
    };
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(text);
        try {
            mkdata::parsePo(text);
            ADD_FAILURE() << "no error";
        } catch (const mkdata::PoError& e) {
            EXPECT_NE(std::string(e.what()).find(line), std::string::npos) << e.what();
        }
    }
}

}  // namespace
