#pragma once
// How a button or check box looks when its pictures are missing or cannot
// be read: a plain framed panel, so that the control stays where the
// layout puts it, can be seen and can be clicked.

class Sprite;

// The size of the game's own button and check box pictures.
constexpr int PLAIN_BUTTON_WIDTH = 200, PLAIN_BUTTON_HEIGHT = 50;
constexpr int PLAIN_CHECKBOX_SIZE = 34;

// A picture that can be drawn: loaded, and of some size.
bool drawablePicture(const Sprite* picture);

// The panel at (x, y), lighter while lit (highlighted or checked), darker
// while pressed.
void drawPlainControl(Sprite& target, int x, int y, int width, int height, bool lit, bool pressed);
