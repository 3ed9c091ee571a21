#pragma once
// A copy of the data the build generated, in a test's folder, so that the
// test can damage it and run the data checks on it.

#include "support/temp_folder.h"

#include <string>

// Copies the build's run folder data into FOLDER/run/data; returns FOLDER/run.
std::string copyOfRunData(const TempFolder& folder);

// FOLDER/data with a link to each entry of the run folder's data but
// "profiles": the players' files a test makes and deletes stay its own,
// and the run folder is only read.
void linkRunData(const TempFolder& folder);
