#pragma once
// The run folder of the build, where a benchmark finds the game's data
// when it is not given another. Compiled into one file alone, so that the
// benchmarks compile alike in every clone.

extern const char* const kBuildRunFolder;
