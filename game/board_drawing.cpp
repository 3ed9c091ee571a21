/*
 * Draws the board in two layers. drawBoard puts the cells and the resting gifts into the cached
 * image, and drawOverlay draws the selection marker and the animating gifts each frame, so each
 * gift lands in one layer unless allGifts is set. drawHintMarks draws the hint's two gifts at a
 * fixed frame.
 */
#include "game/board_drawing.h"

#include "game/board/game_field.h"
#include "game/board/picture_choice.h"
#include "graphics/sprite.h"

#include <cmath>

namespace {

// The teleport and chain overlays are cell-sized and sit centred on the gift.
constexpr int OVERLAY_OFFSET = CELL_SIZE / 2;

// The field picture goes first, with the cell's background alpha-blended over it, both at frame 0.
void drawCell(const FieldPictures& pictures, Sprite& target, const Cell& cell)
{
    target.Draw(cell.x, cell.y, pictures.field, OP_ALPHA, 0);
    target.Draw(cell.x, cell.y, backgroundPicture(pictures, cell.background), OP_ALPHA, 0);
}

// A still hint's frame: the middle of its glow.
constexpr int HINT_MARK_PHASE = 375;

// The gift's strip stretched to its drawn size, centred on (centreX,
// centreY), at a phase of its animation.
void drawGiftPicture(Sprite& target, Sprite* picture, const Gift& gift, int centreX, int centreY, int phase)
{
    if (!picture)
        return;
    const int width = static_cast<int>(gift.width);
    const int height = static_cast<int>(gift.height);
    // The whole strip is stretched to the gift's current size around its centre, so a gift that
    // changes size grows and shrinks in place.
    target.DrawStretch(centreX - width / 2, centreY - height / 2, width, height, picture, 0, 0, picture->nWidth,
                       picture->nHeight, OP_MASK, phase);
}

void drawGift(const GameField& field, Sprite& target, const Gift& gift)
{
    const FieldPictures& pictures = field.pictures;
    // Float positions are rounded to the nearest pixel.
    const int centreX = static_cast<int>(std::lround(gift.x));
    const int centreY = static_cast<int>(std::lround(gift.y));
    drawGiftPicture(target, shownPicture(pictures, gift), gift, centreX, centreY, gift.phase);
    // Overlays are cell-sized, so their top-left corner sits half a cell up and left of the
    // centre.
    const int overlayX = centreX - OVERLAY_OFFSET;
    const int overlayY = centreY - OVERLAY_OFFSET;
    // Added over the gift and animated by the level's elapsed time.
    if (gift.kind == KIND_TELEPORT)
        target.Draw(overlayX, overlayY, pictures.teleport, OP_ADD, field.levelPlay().elapsed);
    // The lock overlay goes on top of the teleport overlay.
    target.Draw(overlayX, overlayY, lockPicture(pictures, gift.lock), OP_ALPHA, 0);
}

}  // namespace

void drawCells(const GameField& field, Sprite& target)
{
    for (int i = 0; i < field.count; ++i)
        if (const Cell& cell = field.cell(i); cell.present)
            drawCell(field.pictures, target, cell);
}

void drawBoard(const GameField& field, Sprite& target, bool allGifts)
{
    drawCells(field, target);
    for (const Gift& gift : field.giftList())
        if (allGifts || !gift.animating)
            drawGift(field, target, gift);
}

void drawHintMarks(const GameField& field, Sprite& target)
{
    // A value of 0 means no hint; otherwise pairFirst and pairSecond unpack its two cells.
    const int move = field.hintShown();
    if (!move)
        return;
    // Drawn at the cell centres, not the gifts' positions, so the marks stay still even for gifts
    // in motion.
    for (int index : { pairFirst(move), pairSecond(move) })
        if (const Gift* gift = field.cell(index).gift)
            drawGiftPicture(target, hintPicture(field.pictures, gift->colour), *gift, field.centreX(index),
                            field.centreY(index), HINT_MARK_PHASE);
}

void drawOverlay(const GameField& field, Sprite& target)
{
    const Selection& selection = field.selection();
    // The marker is animated by the level's elapsed time, and the animating gifts are drawn over
    // it.
    if (selection.markerVisible)
        target.Draw(selection.markerX, selection.markerY, field.pictures.select, OP_MASK, field.levelPlay().elapsed);
    for (const Gift& gift : field.giftList())
        if (gift.animating)
            drawGift(field, target, gift);
}
