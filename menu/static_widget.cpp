/*
 * Shows a picture, which may be an animation strip, and a caption centred on the widget, and hides
 * both until the widget's phase is reached. load lets Widget::load read the common keys, then
 * loads the picture and its strip settings. When the section gives no size, the widget takes the
 * picture's size, and stretch records whether the two differ. update advances the clock that draws
 * the strip and spawns sparkles just before a delayed widget appears. addLook gives a screen what
 * the drawing depends on, so that it can keep the picture.
 */
#include "menu/static_widget.h"

#include "foundation/ini.h"
#include "graphics/font.h"
#include "graphics/graph.h"
#include "graphics/sprite_strip.h"
#include "menu/sparkle.h"
#include "menu/ui_fonts.h"
#include "menu/widget_look.h"

#include <typeinfo>

namespace {

constexpr int kSparkleLead = 20;  // ms before a delayed control appears

}  // namespace

Sprite* loadKeyedPicture(const char* file, const char* section, const char* key)
{
    return graphLoadSprite(iniGetString(file, section, key), nullptr, 0);
}

void StaticWidget::load(const char* file, const char* section)
{
    Widget::load(file, section);
    image = loadKeyedPicture(file, section, "path");
    if (!image)
        return;
    makeStrip(image, iniGetInt(file, section, "length"), iniGetInt(file, section, "period"));
    // A zero size takes the picture's. With a 64×32 picture, xs 0 and ys 40 give xs 64, ys 40 and
    // stretch true.
    if (xs == 0)
        xs = image->nWidth;
    if (ys == 0)
        ys = image->nHeight;
    stretch = xs != image->nWidth || ys != image->nHeight;
}

Font* StaticWidget::fontOr(Font* fallback) const { return parent && parent->font ? parent->font : fallback; }

void StaticWidget::draw(int offsetX, int offsetY, Sprite* target)
{
    if (!visible || !phaseReached() || !target)
        return;
    if (image) {
        // The widget's clock goes to the draw calls, so an animation strip advances with update.
        if (stretch)
            target->DrawStretch(offsetX + x, offsetY + y, xs, ys, image, 0, 0, image->nWidth, image->nHeight, OP_MASK,
                                time);
        else
            target->Draw(offsetX + x, offsetY + y, image, OP_MASK, time);
    }
    // The anchor is the widget's middle and the alignments apply around it. With x 100 and xs 60,
    // the anchor x is 130 plus the offset.
    if (text[0])
        DrawString(target, fontOr(StaticFont), offsetX + x + xs / 2, offsetY + y + ys / 2, text, 0, xalign, yalign);
}

bool StaticWidget::addLook(WidgetLook& look) const
{
    // What a derived class draws is its own; an animation strip moves by itself.
    if (typeid(*this) != typeid(StaticWidget) || (image && image->nFrames > 1))
        return false;
    // The 'S' tag keeps these bytes apart from another class's bytes. The flag visible &&
    // phaseReached() changes the look exactly when the widget appears.
    look.add('S', visible && phaseReached(), x, y, xs, ys, xalign, yalign, stretch, image, fontOr(StaticFont));
    look.addText(text);
    return true;
}

int StaticWidget::update(int milliseconds)
{
    time += milliseconds;
    // The sparkle fires on every update whose time falls within 20 ms before the phase. With phase
    // 500, that is times 480 to 499, so small steps can fire it more than once.
    if (phase != 0 && time >= phase - kSparkleLead && time < phase && spawnSparkle)
        spawnSparkle(x, y + ys / 2);
    return 0;
}
