/*
 * Turns a solution into a fieldsim script and reads the map fingerprint back from one. The
 * fingerprint is FNV-1a over the map's bytes; solutionScript writes it as sixteen zero-padded hex
 * digits on a header line with the move count, and scriptFingerprint reads that header with the
 * matching scanf pattern.
 */
#include "tools/puzzlesolve/solution_script.h"

#include <cinttypes>
#include <cstdio>

namespace {

constexpr const char* HEADER = "# puzzlesolve: map %016" PRIx64 ", %zu moves\n";
constexpr const char* READ_HEADER = "# puzzlesolve: map %16" SCNx64 ", %zu moves";

}  // namespace

std::uint64_t mapFingerprint(std::span<const unsigned char> bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string solutionScript(std::uint64_t fingerprint, const std::vector<PuzzleMove>& moves)
{
    char line[96];
    std::snprintf(line, sizeof line, HEADER, fingerprint, moves.size());
    std::string script = line;
    for (const PuzzleMove& move : moves) {
        std::snprintf(line, sizeof line, "swap %d %d\nsettle\n", move.first, move.second);
        script += line;
    }
    return script;
}

std::uint64_t scriptFingerprint(const std::string& script)
{
    std::uint64_t fingerprint = 0;
    std::size_t moves = 0;
    // Both the fingerprint and the count must match, or the result is 0.
    return std::sscanf(script.c_str(), READ_HEADER, &fingerprint, &moves) == 2 ? fingerprint : 0;
}
