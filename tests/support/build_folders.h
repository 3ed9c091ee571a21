#pragma once
// Folders of the source tree and of the build that the tests read. They
// are compiled into one file alone, so that the other test files do not
// depend on where the tree lies.

namespace build_folders {

extern const char* const runFolder;    // the run folder the build made
extern const char* const tools;        // the command-line tools
extern const char* const content;      // content/ of the source tree
extern const char* const toolsSource;  // tools/ of the source tree
extern const char* const testFiles;    // tests/files/

}  // namespace build_folders
