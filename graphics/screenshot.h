#pragma once
// Pictures saved as PNG files: the back buffer (a screenshot) or any sprite.

#include "graphics/sprite.h"

// Writes stored frame 0 of the sprite as an RGB PNG; true when the whole
// file is in place, false when it could not be encoded or written.
[[nodiscard]] bool spriteSavePng(Sprite* sprite, const char* name);
[[nodiscard]] bool graphSaveScreenshot(const char* name);
