#pragma once
// A solution as a fieldsim script: one "swap FIRST SECOND" and "settle"
// per move. Its first line names the map it solves by a fingerprint of the
// map's bytes, so a changed puzzle is told from the one that was solved.

#include "game/board/puzzle_board.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// FNV-1a over the bytes of a map file.
std::uint64_t mapFingerprint(std::span<const unsigned char> bytes);
std::string solutionScript(std::uint64_t fingerprint, const std::vector<PuzzleMove>& moves);
// The fingerprint a script names; 0 when it names none.
std::uint64_t scriptFingerprint(const std::string& script);
