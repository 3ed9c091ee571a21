#pragma once
// The frame of border tiles that follows the outline of the board, drawn
// once per level into the level's background picture.

class GameField;
class Sprite;

// Draws the frame: tiles in the holes of the grid and in the ring of
// squares just outside it. Each tile is drawn whole at the top-left corner
// of its 48-pixel square; missing tiles draw nothing.
void drawBorder(const GameField& field, Sprite& target);
