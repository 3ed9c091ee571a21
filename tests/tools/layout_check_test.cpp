// The data checks of the menu layouts, help pages, tutorials and texts:
// each kind of damage to the generated run folder is reported.
#include "support/run_data_copy.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Replaces the first FROM in the run folder's data file by TO.
void edit(const std::string& run, const std::string& file, const std::string& from, const std::string& to)
{
    const std::string path = run + "/data/" + file;
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    std::string contents = text.str();
    const std::size_t at = contents.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    contents.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary) << contents;
}

struct Damage {
    const char* what;
    const char* file;  // below data/; removed when from is empty
    const char* from;
    const char* to;
    const char* report;
    // It would hide other rows' reports (a file they edit is gone, or the
    // English texts lack what every translation has): it goes in a copy
    // with the others like it.
    bool hidesOthers = false;
};

const Damage kDamages[] = {
    {"a missing screen", "menu/options.ini", "", "", "data\\menu\\options.ini: missing", true},
    {"a control of the wrong type", "menu/game.ini", "[timebar]\r\ntype=progress", "[timebar]\r\ntype=static",
     "\"timebar\" is a static, not a progress"},
    {"a control left out", "menu/questmap.ini", "=episode3_f\r\n", "=episode3_x\r\n", "no control \"episode3_f\""},
    {"a control of no known type", "menu/help2.ini", "type=static", "type=combo", "has no control type"},
    {"a key of main left out", "menu/readyintro.ini", "x_center=", "x_centre=", "no \"x_center\" in \"main\""},
    {"a missing picture", "menu/help0.ini", "cell_score.tga", "cell_scor.tga", "which is missing or broken"},
    {"a help text past its page", "menu/help1.ini", "name=A", "name=A rainbow gift of every colour there is, A",
     "\"text0_0\" ends at x"},
    {"a missing help page", "menu/help4.ini", "", "", "help4.ini: missing", true},
    {"a caption wider than its button", "menu/mainmenu.ini", "name=Quest", "name=The quest of the forty trees",
     "the caption \"The quest of the forty trees\" of \"quest\""},
    // The captions sit where the line's middle falls, far below their ink.
    {"a menu font whose line is far taller than its letters", "fonts/fontmenu.fh", "1 ", "1 2",
     "the caption \"Help\" of \"rules\" has"},
    {"a language caption wider than its button", "language.ini", "restart=", "restart=Play this episode again ",
     "of \"episode1\""},
    {"a language text left out", "language.ini", "nomoves=", "nomovez=", "no text for \"nomoves\"", true},
    {"a letter without picture", "language.ini", "timeup=", "timeup=*", "\"timeup\" uses \"*\""},
    {"a letter text wider than the screen", "language.ini", "levelcomplete=", "levelcomplete=WELL DONE, ",
     "\"levelcomplete\" is"},
    {"a tutorial line left out", "menu/tutcube.ini", "str4=", "str5=", "tutcube.ini: no text for tip 0 str4"},
    {"a tutorial line wider than the bubble", "menu/tutorial.ini", "str1=",
     "str1=and this line goes on and on well past the edge of the bubble ", "tip 0 str1 is wider than the bubble"},
    {"a translated caption wider than its button", "lang/ru/language.ini", "restart=", "restart=WWWWWWWWWWWWWWWW",
     "[ru] data\\menu\\questmap.ini: the caption"},
    {"a character the code page's fonts lack", "lang/pl/language.ini", "newgame=", "newgame=\x81",
     "[pl] data\\language.ini: \"newgame\" uses the code 129"},
    {"a letter without picture in a code page", "lang/ru/language.ini", "timeup=", "timeup=\xE0",
     "[ru] data\\language.ini: \"timeup\" uses"},
    {"a label running into its check box", "menu/game.ini", "x=710\r\ny=196\r\nname=Wands",
     "x=652\r\ny=233\r\nname=Wands\r\nxalign=-1", "the text \"Wands\" of \"wands_label\" runs into \"magic\""},
    {"a text past its panel", "menu/options.ini", "name=(from", "name=(only when a new level is begun, from",
     "of \"relaxed_note\" reaches past its panel"},
    {"the tips' label past the OK button", "language.ini", "dontshowtips=",
     "dontshowtips=Never show another tip of any kind ", "(dontshowtips) runs into the box or the OK button"},
    {"a mode's description wider than the menu board", "language.ini", "aboutcube=",
     "aboutcube=Cube: the gifts of four colours match in squares, never in lines, ", "\"aboutcube\" is "},
    {"damaged texts of a language", "lang/de/language.ini", "[game]", "[gam]", "[de] data\\lang\\de\\language.ini: damaged"},
};

// The damages in two copies of the data, each checked once: every report
// names its own file and control, so no damage in a copy hides another's.
TEST(LayoutChecks, ReportEachKindOfDamage)
{
    for (const bool hiding : {false, true}) {
        TempFolder folder;
        const std::string run = copyOfRunData(folder);
        for (const Damage& d : kDamages) {
            if (d.hidesOthers != hiding)
                continue;
            if (*d.from)
                edit(run, d.file, d.from, d.to);
            else
                ASSERT_TRUE(fs::remove(run + "/data/" + d.file)) << d.file;
        }
        const ToolRun result = runTool("datacheck", run);
        EXPECT_NE(result.code, 0);
        for (const Damage& d : kDamages) {
            if (d.hidesOthers == hiding) {
                EXPECT_NE(result.all().find(d.report), std::string::npos) << d.what << "\n" << result.all();
            }
        }
    }
}

}  // namespace
