#pragma once
// The game's command line: --version and --help answer on the terminal at
// once, without a window; the game takes no other arguments.

#include <iosfwd>

enum class CommandLine { Play, Answered, Refused };

// Reads the arguments; what a terminal should see goes to out (answers)
// or err (an argument the game does not know).
CommandLine readCommandLine(int argc, const char* const* argv, const char* version, std::ostream& out,
                            std::ostream& err);
