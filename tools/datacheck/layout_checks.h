#pragma once
// Checks of the menu layouts, help pages, tutorial texts and language texts
// against what the program looks up, and of the texts against the room
// they have: button captions within their pictures in the menu font,
// tutorial lines within the bubble, letter-picture texts within the screen,
// and every character drawn has its glyph or letter picture. English and
// each language whose texts the run folder holds are checked, each with the
// fonts and letters of its code page.

#include "tools/datacheck/checks.h"

namespace datacheck {

Problems checkLayouts(int& filesChecked);

}  // namespace datacheck
