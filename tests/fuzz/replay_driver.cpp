// Runs a fuzz target's inputs one after another in one process, without
// libFuzzer, and prints for each "NAME FINGERPRINT": a hash of what the
// input left behind (the shared random generator, the current player, the
// tips flag, the high scores and every file in the working folder but the
// error log). An input that starts from the same state whatever ran before
// it prints the same line in every order.
//
//   replay_TARGET CORPUS_FOLDER [--reverse]   every input, by name
//   replay_TARGET CORPUS_FOLDER --sequence FILE   the inputs FILE names, in order
#include "foundation/game_random.h"
#include "game/board/play_modes.h"
#include "game/program_state.h"
#include "game/settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

class Fingerprint {
public:
    void add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    void add(std::string_view text) { add(text.data(), text.size()), add("", 1); }
    template <typename T>
    void addValue(const T& value)
    {
        add(&value, sizeof value);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::vector<char> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

std::uint64_t stateAfterInput()
{
    Fingerprint print;
    print.addValue(gameRandom.state());
    print.addValue(CurrentPlayer);
    print.add(CurrentPlayerName);
    print.addValue(gameSettings().tips);
    for (const PlayMode& mode : playModes())
        for (const HighScore& entry : highScoreTable(mode)) {
            print.add(entry.name);
            print.addValue(entry.score);
        }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator("."))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("gerr"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        print.add(file.generic_string());
        const std::vector<char> bytes = readBytes(file);
        print.add(bytes.data(), bytes.size());
    }
    return print.value();
}

std::vector<std::string> inputNames(const fs::path& corpus, int argc, char** argv)
{
    std::vector<std::string> names;
    const std::string option = argc > 2 ? argv[2] : "";
    if (option == "--sequence" && argc > 3) {
        std::ifstream list(argv[3]);
        for (std::string line; std::getline(list, line);)
            if (!line.empty() && line[0] != '#')
                names.push_back(line);
        return names;
    }
    for (const auto& entry : fs::directory_iterator(corpus))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    if (option == "--reverse")
        std::reverse(names.begin(), names.end());
    return names;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER [--reverse | --sequence FILE]\n", argv[0]);
        return 2;
    }
    const fs::path corpus = fs::absolute(argv[1]);
    for (const std::string& name : inputNames(corpus, argc, argv)) {
        const std::vector<char> bytes = readBytes(corpus / name);
        if (bytes.empty() && !fs::exists(corpus / name)) {
            std::fprintf(stderr, "no input %s\n", name.c_str());
            return 2;
        }
        // libFuzzer never passes a null pointer, even for an empty input.
        static const char none = 0;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.empty() ? &none : bytes.data()), bytes.size());
        std::printf("%s %016llx\n", name.c_str(), static_cast<unsigned long long>(stateAfterInput()));
        std::fflush(stdout);
    }
    return 0;
}
