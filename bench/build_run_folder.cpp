/*
 * Defines the default run folder path from the GIFTFALL_RUN_DIR build setting.
 */
#include "bench/build_run_folder.h"

const char* const kBuildRunFolder = GIFTFALL_RUN_DIR;
