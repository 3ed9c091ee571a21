/*
 * Decides what a start with arguments does. With no argument the game plays. Exactly one
 * --version, --help or -h prints to out and answers. Anything else prints the usage to err and
 * refuses.
 */
#include "shell/command_line.h"

#include <ostream>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Usage: giftfall [--version | --help]\n"
    "Swap neighbouring gifts to line up three or more of a colour.\n"
    "\n"
    "  --version  print the version and end\n"
    "  --help     print this help and end\n"
    "\n"
    "Settings and saved games are kept in $XDG_DATA_HOME/giftfall\n"
    "(~/.local/share/giftfall when it is unset).\n";

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv, const char* version, std::ostream& out,
                            std::ostream& err)
{
    if (argc < 2)
        return CommandLine::Play;
    const std::string_view argument = argv[1];
    // Requiring argc == 2 means "--version extra" is refused rather than answered.
    if (argc == 2 && argument == "--version") {
        out << "giftfall " << version << "\n";
        return CommandLine::Answered;
    }
    if (argc == 2 && (argument == "--help" || argument == "-h")) {
        out << kUsage;
        return CommandLine::Answered;
    }
    // The usage follows the complaint so the player sees the accepted arguments.
    err << "giftfall: the arguments were not understood\n" << kUsage;
    return CommandLine::Refused;
}
