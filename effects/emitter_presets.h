#pragma once
// The emitters the game starts: the spark trails of flying score and wand
// cells and of gems, and the confetti of the main menu and win screens.

#include "effects/emitter.h"
#include "foundation/game_pictures.h"


class EffectSystem;

// Trails start far below the screen and then follow their effect.
constexpr EmitterSettings SCORE_CELL_TRAIL = { 0,    1000,  0,    0, 0.0f, 0.0f, 0.1f, 0.1f, 0.96f, 0.98f,
                                               0.002f, 600, 200, 2, 1, pictureName(GamePicture::Spark0), pictureFile(GamePicture::Spark0).frames, 1, 0 };
constexpr EmitterSettings WAND_CELL_TRAIL = { 0,    1000,  0,    0, 0.0f, 0.0f, 0.1f, 0.1f, 0.96f, 0.98f,
                                              0.002f, 600, 200, 2, 1, pictureName(GamePicture::Spark4), pictureFile(GamePicture::Spark4).frames, 1, 0 };
constexpr EmitterSettings GEM_TRAIL = { 0,    1000,  10,   10, 0.0f, 0.0f, 0.1f, 0.1f, 0.96f, 0.98f,
                                        0.002f, 600, 200, 40, 1, pictureName(GamePicture::Spark7), pictureFile(GamePicture::Spark7).frames, 1, 0 };

// One confetti emitter per picture, from the first big confetti on; together
// they fill every slot, so no trail starts while the confetti falls.
constexpr int CONFETTI_PICTURES = 10;

// Pieces fall across the whole width at 0.03 to 0.09 pixels per ms and
// live until they leave the screen area.
constexpr EmitterSettings confettiSettings(GamePicture picture)
{
    return { 400,  -20, 400, 0,   0.0f, 0.06f, 0.05f, 0.03f, 1.0f, 1.0f, 0.0f, 900, 300, 1000, 1, pictureName(picture),
             pictureFile(picture).frames, 0, 1 };
}

// Adds the ten confetti emitters (as many as there are free slots).
void startConfetti(EffectSystem& system);
