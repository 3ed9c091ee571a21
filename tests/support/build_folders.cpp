/*
 * Binds each folder name to a path macro supplied at compile time, so only this file depends on
 * where the tree lies.
 */
#include "support/build_folders.h"

namespace build_folders {

const char* const runFolder = GIFTFALL_RUN_DIR;
const char* const tools = GIFTFALL_TOOLS_DIR;
const char* const content = GIFTFALL_CONTENT_DIR;
const char* const toolsSource = GIFTFALL_TOOLS_SOURCE_DIR;
const char* const testFiles = GIFTFALL_TEST_FILES_DIR;

}  // namespace build_folders
