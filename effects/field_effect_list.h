#pragma once
// The catalogue of the effects the board and the scorer start, written once.
// Each row is X(Name, "spawn name", (parameters), (arguments)); from it follow
// FieldEffects' SpawnName members and their do-nothing defaults, the trace's
// lines and uiscript's spawn names (which pass x, y, arg, arg2 and 0 as the
// first parameters). A new effect is its code in EffectSystem and one row.
// Positions are screen pixels.

// picture of FlyingCell: 0 lower layer, 1 upper layer, 2 score cell, 3 wand
// cell; the offsets are the cell's distance in pixels from the grid origin.
// Glow's variant: 0 green, 1 blue. Gem's size: 1 or 2.
#define GIFTFALL_FIELD_EFFECTS(X)                                                                          \
    X(ScorePopup, "scorepopup", (int x, int y, int points), (x, y, points))                                \
    X(FlyingCell, "flyingcell", (int x, int y, int picture, int columnOffset, int rowOffset),             \
      (x, y, picture, columnOffset, rowOffset))                                                            \
    X(GiftBurst, "giftburst", (int x, int y, int colour), (x, y, colour))                                  \
    X(Chunks, "chunks", (int x, int y, int locksLeft), (x, y, locksLeft))                                  \
    X(Sparkle, "sparkle", (int x, int y), (x, y))                                                          \
    X(StarBurst, "starburst", (int x, int y), (x, y))                                                      \
    X(Glow, "glow", (int x, int y, int variant), (x, y, variant))                                          \
    X(TimeBarFlash, "timebarflash", (), ())                                                                \
    X(Gem, "gem", (int x, int y, int size), (x, y, size))

// The arguments of a row without their parentheses.
#define GIFTFALL_EFFECT_ARGUMENTS(...) __VA_ARGS__
