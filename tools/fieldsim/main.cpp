// fieldsim MAP [--mode quest|puzzle|action|cube|blitz] [--seed N] [--start]
//          [--script FILE] [--trace] [--tuning gift=V,fall=V]
// Plays a level map headless by a script of clicks, drags and time steps;
// prints boards, traces sounds, effects, tips and dialogs.

#include "tools/fieldsim/session.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Returned as the problem when no map is named, so a bare `fieldsim` prints this line on stderr.
constexpr const char* USAGE =
    "usage: fieldsim MAP [--mode quest|puzzle|action|cube|blitz] [--seed N] [--start] [--script FILE] [--trace] "
    "[--tuning gift=V,fall=V]";

// Every start-up failure goes through here: bad arguments, an unreadable script or a map that does
// not load. All of them exit with SIM_USAGE.
int fail(const std::string& message)
{
    std::fprintf(stderr, "fieldsim: %s\n", message.c_str());
    return SIM_USAGE;
}

// The mode is named by its menu control, looked up with modeOfControl. On an unknown name, mode is
// left as it was and the caller reports the name.
bool parseMode(const std::string& name, int& mode)
{
    const PlayMode* row = modeOfControl(name);
    if (row)
        mode = row->number;
    return row != nullptr;
}

bool parseNumber(const std::string& text, unsigned& value)
{
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(text.c_str(), &end, 10);
    // The whole text must be digits. "12x" leaves end on 'x' and fails. The leading '-' is refused
    // because strtoul would accept "-1" as a wrapped huge value. Values above 32 bits are refused
    // so the cast cannot cut them.
    if (text.empty() || *end || text[0] == '-' || parsed > 0xffffffffUL)
        return false;
    value = static_cast<unsigned>(parsed);
    return true;
}

bool parseFloat(const std::string& text, float& value)
{
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    // The value is written even when the text fails; callers use it only on true.
    return !text.empty() && !*end;
}

// Takes comma-separated key=value items. For example, "gift=0.5,fall=2" sets both velocities and
// their flags. A later item with the same key overrides an earlier one. Any item without '=', with
// a bad number or with another key rejects the whole option. An empty text sets nothing and
// passes.
bool parseTuning(const std::string& text, SimOptions& options)
{
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        const auto equals = item.find('=');
        if (equals == std::string::npos)
            return false;
        const std::string key = item.substr(0, equals);
        float value = 0.0f;
        if (!parseFloat(item.substr(equals + 1), value))
            return false;
        if (key == "gift") {
            options.tuneGift = true;
            options.giftVelocity = value;
        } else if (key == "fall") {
            options.tuneFall = true;
            options.fallVelocity = value;
        } else {
            return false;
        }
    }
    return true;
}

// The options; false with the reason in problem.
bool parseArguments(int argc, char** argv, SimOptions& options, std::string& script, std::string& problem)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option that needs a value matches only when one follows. A trailing "--seed" falls
        // through to the "--" branch and is reported as unexpected.
        const bool hasValue = i + 1 < argc;
        if (argument == "--start") {
            options.start = true;
        } else if (argument == "--trace") {
            options.trace = true;
        } else if (argument == "--mode" && hasValue) {
            if (!parseMode(argv[++i], options.mode))
                return problem = std::string("unknown mode ") + argv[i], false;
        } else if (argument == "--seed" && hasValue) {
            if (!parseNumber(argv[++i], options.seed))
                return problem = std::string("bad seed ") + argv[i], false;
        } else if (argument == "--script" && hasValue) {
            script = argv[++i];
        } else if (argument == "--tuning" && hasValue) {
            if (!parseTuning(argv[++i], options))
                return problem = std::string("bad tuning ") + argv[i], false;
        } else if (argument.rfind("--", 0) == 0 || !options.mapPath.empty()) {
            return problem = "unexpected argument " + argument, false;
        } else {
            options.mapPath = argument;
        }
    }
    if (options.mapPath.empty())
        return problem = USAGE, false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    SimOptions options;
    std::string scriptPath, problem;
    if (!parseArguments(argc, argv, options, scriptPath, problem))
        return fail(problem);
    // The script is optional. Without one, the read loop never runs and the run only checks that
    // the level starts.
    std::ifstream scriptFile;
    if (!scriptPath.empty()) {
        scriptFile.open(scriptPath);
        if (!scriptFile)
            return fail("cannot read script " + scriptPath);
    }
    SimSession session(options);
    if (!session.begin())
        return fail("map " + options.mapPath + " is missing or damaged");
    std::string line;
    // Lines are counted from 1 for the error message, and blank and comment lines count too.
    for (int number = 1; scriptFile && std::getline(scriptFile, line); ++number) {
        const int result = session.run(line, problem);
        if (result != SIM_OK) {
            // Stdout is flushed first, so boards printed before the failing line appear ahead of
            // the error on stderr.
            std::fflush(stdout);
            std::fprintf(stderr, "fieldsim: line %d: %s\n", number, problem.c_str());
            return result;
        }
    }
    return SIM_OK;
}
