#pragma once
// Checks of the menu layouts, help pages, tutorial texts and language texts
// against what the program looks up, and of the texts against the room
// they have: button captions within their pictures in the menu font,
// tutorial lines within the bubble, letter-picture texts within the screen.

#include "tools/datacheck/checks.h"

namespace datacheck {

Problems checkLayouts(int& filesChecked);

}  // namespace datacheck
