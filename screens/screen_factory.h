#pragma once
// Screen classes by screen name (any case; the names are in
// game/screen_names.h); a name without a class of its own is reported and
// gives a plain screen that shows its file.

#include <vector>

class Screen;

Screen* createNamedScreen(const char* screenName);

// The names the factory has a class for.
std::vector<const char*> screenClassNames();
