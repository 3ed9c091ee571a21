/*
 * Makes the rising "+points" text, spawned only when the game pops points; each update lifts it by
 * the elapsed milliseconds times kRise until its elapsed time passes SCORE_POPUP_LIFETIME.
 */
#include "effects/score_popup.h"

#include "effects/effect_system.h"
#include "effects/effects_game.h"
#include "graphics/font.h"
#include "menu/ui_fonts.h"

#include <cstdio>
#include <memory>

namespace {

constexpr float kRise = 0.0175f;  // pixels per ms

}  // namespace

ScorePopup::ScorePopup(int px, int py, int points)
{
    x = static_cast<float>(px);
    y = static_cast<float>(py);
    lifetime = SCORE_POPUP_LIFETIME;
    std::snprintf(text_, sizeof text_, "+%d", points);
}

bool ScorePopup::Update(int ms)
{
    elapsed += ms;
    if (elapsed > SCORE_POPUP_LIFETIME) {
        bDone = 1;
        return true;
    }
    // The rise scales with the step, so 700 ms at 0.0175 pixels per ms lifts the text 12.25 pixels
    // whatever the frame rate.
    y -= static_cast<float>(ms) * kRise;
    return false;
}

void ScorePopup::Draw(Sprite* target)
{
    if (text_[0])
        DrawString(target, DarkFont, roundToPixel(x), roundToPixel(y), text_, 0, 0, 0);
}

void EffectSystem::SpawnScorePopup(int x, int y, int points)
{
    if (!game().popsPoints())
        return;
    Add(std::make_unique<ScorePopup>(x, y, points));
}
