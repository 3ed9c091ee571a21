#pragma once
// Drawing the board in two layers: the cached board image (cells and the
// gifts at rest), rebuilt only when the field sets its redraw flag, and the
// overlay of the moving parts drawn on the screen every frame. The game
// screen owns the cached image and decides when to rebuild it.
//
// Missing pictures draw nothing.

class GameField;
class Sprite;

// Every present cell ("data\field.tga" with its background picture over
// it), then every gift that is not animating, or every gift when allGifts
// is set, into the cached board image.
void drawBoard(const GameField& field, Sprite& target, bool allGifts);
// The present cells alone, without a gift: the board a paused game shows.
void drawCells(const GameField& field, Sprite& target);

// The selection marker and every animating gift in list order.
void drawOverlay(const GameField& field, Sprite& target);
// Both gifts of the hint in the glow of their hint strip, still: the marks
// of a paused board whose hint cannot play (a tip about them is open).
void drawHintMarks(const GameField& field, Sprite& target);
