/*
 * Maps a gift's colour and help state, a background kind or a lock count to one of the field's
 * pictures, giving null wherever the index falls outside the strips held; shownPicture and
 * hintPicture fall back on giftPicture, so a colour without a hint strip still shows its usual
 * one.
 */
#include "game/board/picture_choice.h"

#include "game/board/game_field.h"

namespace {

constexpr int HINT_PLAYING = 2;

Sprite* byColour(const std::array<Sprite*, GIFT_PICTURES>& strips, int colour)
{
    return colour >= 0 && colour < GIFT_PICTURES ? strips[static_cast<std::size_t>(colour)] : nullptr;
}

}  // namespace

Sprite* giftPicture(const FieldPictures& pictures, int colour)
{
    return colour == COLOUR_RAINBOW ? pictures.rainbow : byColour(pictures.gifts, colour);
}

Sprite* shownPicture(const FieldPictures& pictures, const Gift& gift)
{
    return gift.helpState == HINT_PLAYING ? hintPicture(pictures, gift.colour) : giftPicture(pictures, gift.colour);
}

Sprite* hintPicture(const FieldPictures& pictures, int colour)
{
    Sprite* hint = byColour(pictures.help, colour);
    return hint ? hint : giftPicture(pictures, colour);
}

Sprite* backgroundPicture(const FieldPictures& pictures, int background)
{
    // Background kinds count from BACKGROUND_LAYER1, so BACKGROUND_LAYER1 + 1 takes slot 1.
    const int slot = background - BACKGROUND_LAYER1;
    return slot >= 0 && slot < static_cast<int>(pictures.backgrounds.size())
               ? pictures.backgrounds[static_cast<std::size_t>(slot)]
               : nullptr;
}

Sprite* lockPicture(const FieldPictures& pictures, int lock)
{
    if (lock <= 0)
        return nullptr;
    // A lock count of 1 takes the first overlay; any count of 2 or more shares the second.
    return pictures.locks[lock == 1 ? 0 : 1];
}
