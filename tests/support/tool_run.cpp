/*
 * Runs a built tool from the build's tools folder through the shell and returns its standard
 * output, standard error and exit code. The arguments are pasted into the command line as written,
 * and standard error goes to a temporary file that is read and deleted after the run.
 */
#include "support/build_folders.h"
#include "support/tool_run.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string readStream(std::FILE* stream)
{
    std::string text;
    std::array<char, 4096> chunk {};
    std::size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), stream)) > 0)
        text.append(chunk.data(), n);
    return text;
}

}  // namespace

ToolRun runTool(const std::string& tool, const std::string& arguments)
{
    char errName[] = "/tmp/giftfall-tool-stderr-XXXXXX";
    // Only the unique name is needed; the shell's redirection reopens and truncates the file.
    int errFile = mkstemp(errName);
    if (errFile >= 0)
        close(errFile);
    const std::string command =
        std::string(build_folders::tools) + "/" + tool + " " + arguments + " 2>" + errName;
    ToolRun run;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        run.out = readStream(pipe);
        int status = pclose(pipe);
        // A tool ended by a signal rather than by exit reports -1.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (std::FILE* err = std::fopen(errName, "r")) {
        run.err = readStream(err);
        std::fclose(err);
    }
    std::remove(errName);
    return run;
}
