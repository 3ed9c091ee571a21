// The command line: --version and --help answer at once; anything else is
// refused with the usage, and no arguments plays.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Each case runs readCommandLine with the program's name as argv[0] and version 1.2.3. It checks
// the result, the start of standard output, and whether the usage went to the error stream.
TEST(CommandLine, AnswersVersionAndHelpAndRefusesTheRest)
{
    struct Case {
        std::vector<const char*> arguments;
        CommandLine result;
        std::string out;
        bool usageOnError;
    };
    // A pair of options that each answer alone is refused, just as an unknown option is.
    const std::vector<Case> cases = {
        { {}, CommandLine::Play, "", false },
        { { "--version" }, CommandLine::Answered, "giftfall 1.2.3\n", false },
        { { "--help" }, CommandLine::Answered, "Usage: giftfall", false },
        { { "-h" }, CommandLine::Answered, "Usage: giftfall", false },
        { { "--fullscreen" }, CommandLine::Refused, "", true },
        { { "--version", "--help" }, CommandLine::Refused, "", true },
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv { "giftfall" };
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::ostringstream out, err;
        EXPECT_EQ(readCommandLine(static_cast<int>(argv.size()), argv.data(), "1.2.3", out, err), c.result)
            << argv.back();
        // Only a prefix of the output is compared, so the help text after "Usage: giftfall" is
        // free to change; an empty expected prefix accepts any output.
        EXPECT_EQ(out.str().substr(0, c.out.size()), c.out) << argv.back();
        // The usage must appear on the error stream for refusals and must not appear in any other
        // case.
        EXPECT_EQ(err.str().find("Usage: giftfall") != std::string::npos, c.usageOnError) << argv.back();
    }
}

}  // namespace
