/*
 * Renders one of five combo messages into its own alpha sprite and animates it from a timer the
 * caller supplies. The constructor reads and trims the texts. show() replaces the sprite and
 * spawns the opening effects. sparkle() and draw() are then called each frame with the same timer.
 * Both stop once the timer reaches MESSAGE_HIDDEN_MS, and both use messageRise() so the sparks
 * follow the text as it rises.
 */
#include "game/combo_message.h"

#include "foundation/game_texts.h"
#include "effects/effect_system.h"
#include "foundation/game_random.h"
#include "graphics/angle_tables.h"
#include "graphics/font.h"
#include "graphics/graph.h"
#include "game/board/scorer.h"
#include "menu/ui_fonts.h"

namespace {

constexpr const char* kTextKeys[MESSAGE_TYPES] = { "combo", "supercombo", "ultracombo", "unbelievable", "gembonus" };
// Texts longer than this are cut to their first 31 characters.
constexpr std::size_t kTextSize = 31;
constexpr int kTextLeft = 10, kExtraWidth = 16;
constexpr int kStill = 1000;  // ms before the message starts to rise

bool sparkFrame(int timer)
{
    // In the first second sparks fall on 50 of every 100 ms; afterwards only on 21 of every 100,
    // so fewer appear while the text rises.
    return timer < kStill ? timer % 100 < 50 : timer % 100 <= 20;
}

}  // namespace

// The rise grows with the square of the time past kStill: at 1500 ms it is 500*500/10000 = 25 px,
// at 2000 ms it is 100 px.
int messageRise(int timer) { return timer > kStill ? (timer - kStill) * (timer - kStill) / 10000 : 0; }

ComboMessage::ComboMessage()
{
    for (int i = 0; i < MESSAGE_TYPES; ++i)
        texts_[static_cast<std::size_t>(i)] =
            gameText(kTextKeys[i]).substr(0, kTextSize);
}

ComboMessage::~ComboMessage() { graphDeleteSprite(picture_); }

void ComboMessage::show(int type)
{
    if (type < 0 || type >= MESSAGE_TYPES)
        return;
    graphDeleteSprite(picture_);
    picture_ = nullptr;
    const std::string& words = text(type);
    if (ComboFont && ComboFont->nLineHeight > 0) {
        // The text starts kTextLeft (10) px in, so the extra 16 px leave 6 px spare on the right.
        picture_ = graphCreateAlphaSprite(TextWidth(ComboFont, words.c_str(), 0x0FFFFFFF) + kExtraWidth,
                                          ComboFont->nLineHeight, "", 0);
        DrawStringMask(picture_, ComboFont, kTextLeft, 0, words.c_str());
    }
    if (!Effects)
        return;
    // With no picture, both end sparkles spawn at the centre.
    const int half = picture_ ? picture_->nWidth / 2 : 0;
    Effects->SpawnSparkle(MESSAGE_CENTRE_X - half, MESSAGE_CENTRE_Y);
    Effects->SpawnSparkle(MESSAGE_CENTRE_X + half, MESSAGE_CENTRE_Y);
    Effects->SpawnStarBurst(MESSAGE_CENTRE_X, MESSAGE_CENTRE_Y);
    Effects->SpawnStarBurst(MESSAGE_CENTRE_X, MESSAGE_CENTRE_Y);
}

void ComboMessage::sparkle(int timer) const
{
    if (!Effects || timer >= MESSAGE_HIDDEN_MS || !sparkFrame(timer))
        return;
    const int half = picture_ ? picture_->nWidth / 2 : 0;
    // Masking keeps the angle inside the sine table's 256 entries, so x swings between the
    // picture's two ends as time passes.
    const int angle = static_cast<int>(static_cast<float>(timer) * 0.01f * 40.7437f) & 255;
    const int x = MESSAGE_CENTRE_X + static_cast<int>(static_cast<float>(half) * fSinTable[angle]);
    const int y = MESSAGE_CENTRE_Y + 5 + 30 * gameRandom.nextSigned() / 32768 - messageRise(timer);
    Effects->SpawnSpark(x, y);
}

void ComboMessage::draw(Sprite* target, int timer) const
{
    if (!target || !picture_ || timer >= MESSAGE_HIDDEN_MS)
        return;
    const int x = MESSAGE_CENTRE_X - picture_->nWidth / 2;
    const int y = MESSAGE_CENTRE_Y - picture_->nHeight / 2 - messageRise(timer);
    if (timer < kStill)
        target->Draw(x, y, picture_, OP_ALPHA, 0);
    else
        target->DrawFaded(x, y, picture_, (kStill - timer) * 255 / kStill + 255, 0);
}
