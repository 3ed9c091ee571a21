#include "screens/panel_screen.h"

#include "effects/effect_system.h"
#include "foundation/current_language.h"
#include "foundation/gerr.h"
#include "game/game_screen.h"
#include "game/board/relaxed_clock.h"
#include "game/screen_names.h"
#include "graphics/graph.h"
#include "menu/checkbox_widget.h"
#include "menu/progress_widget.h"
#include "menu/screen_manager.h"
#include "menu/ui_fonts.h"
#include "platform/messages.h"
#include "sound/sound_engine.h"
#include "sound/sound_group.h"

#include <cmath>

namespace {


void setSlider(Widget* slider, float value)
{
    if (auto* progress = dynamic_cast<ProgressWidget*>(slider))
        progress->setValue(value);
}

void setBox(Widget* box, bool on)
{
    if (auto* checkbox = dynamic_cast<CheckboxWidget*>(box))
        checkbox->checked = on ? 1 : 0;
}

bool checkedBox(const Widget& box)
{
    const auto* checkbox = dynamic_cast<const CheckboxWidget*>(&box);
    return checkbox && checkbox->checked;
}

// The language chosen: the one game.ini keeps (English in its place when
// its texts are damaged), else the one in use.
const Language& chosenLanguage()
{
    const Language* kept = keptLanguage();
    return kept ? *kept : currentLanguage();
}

void showLanguage(Widget* button)
{
    if (button)
        button->setText(std::string(shownName(chosenLanguage(), currentLanguage().codePage)).c_str());
}

// The options made anew in the language just chosen stand where they
// were instead of sliding in again.
bool remadeInPlace = false;

// Turns to the next language of the list at once: kept in game.ini, its
// texts and fonts used, every screen made anew in it.
void chooseNextLanguage()
{
    const std::size_t index = static_cast<std::size_t>(&chosenLanguage() - kLanguages.data());
    const Language& next = kLanguages[(index + 1) % kLanguages.size()];
    if (!saveLanguageSetting(next))
        GERR_REPORT("the language chosen could not be kept in game.ini");
    useLanguage(next);
    loadUiFonts();
    if (Effects)
        Effects->Clear();
    remadeInPlace = true;
    if (Screens)
        Screens->remakeScreens();
}

float sliderValue(const Widget& slider)
{
    const auto* progress = dynamic_cast<const ProgressWidget*>(&slider);
    return progress ? progress->value : 0.0f;
}

}  // namespace

void PanelScreen::load(const char* file, const char* section)
{
    Screen::load(file, section);
    sound_ = LoadSoundGroup(MENU_SOUND_BANK, "options");
}

void PanelScreen::onActivate()
{
    Screen::onActivate();
    setSlider(findChild("sound"), GetSoundVolume(0));
    setSlider(findChild("music"), GetSoundVolume(1));
    setBox(findChild("fullscreen"), graphCurrentMode() == 1);
    setBox(findChild("custom"), Screens && Screens->customCursor);
    setBox(findChild("relaxed"), RelaxedClock);
    showLanguage(findChild("language"));
    if (remadeInPlace) {
        remadeInPlace = false;
        standInPlace();
        return;
    }
    slideIn();
    PlaySoundGroup(sound_, 10, 10, 10, 10);
}

void PanelScreen::slideIn()
{
    offset_ = PANEL_START_OFFSET;
    direction_ = -1;
    closed_ = false;
}

int PanelScreen::update(int milliseconds)
{
    if (Effects)
        Effects->UpdateAll(milliseconds);
    if (direction_ == 0)
        return 0;
    if (closed_) {
        closed_ = false;
        direction_ = 0;
        if (effects_ == PanelEffects::ClearedOnClose && Effects)
            Effects->Clear();
        closeDialog();
        return 0;
    }
    // Fast far out, slowing down near its place.
    const float speed = (offset_ - 3.0f) * 0.05263158f + 17.0f;
    offset_ += static_cast<float>(direction_ * milliseconds) * speed * 0.05f;
    if (direction_ < 0 && offset_ <= 0.0f) {
        offset_ = 0.0f;
        direction_ = 0;
    } else if (direction_ > 0 && offset_ >= PANEL_GONE_OFFSET) {
        offset_ = PANEL_GONE_OFFSET;
        direction_ = -1;
        closed_ = true;
    }
    return 0;
}

void PanelScreen::draw(int, int offsetY, Sprite* target)
{
    if (!target)
        return;
    if (background)
        target->Draw(0, 0, background, OP_ALPHA, 0);
    if (Effects)
        Effects->DrawAll(target);
    const int shift = static_cast<int>(std::lround(offset_));
    for (Widget* child = lastChild; child; child = child->prev)
        child->draw(shift, offsetY, target);
}

int PanelScreen::keyDown(unsigned key, std::intptr_t lparam)
{
    if (key == platform::KEY_ESCAPE)
        slideOut();
    return Screen::keyDown(key, lparam);
}

void PanelScreen::slideOut()
{
    slideOutQuietly();
    PlaySoundGroup(sound_, 10, 10, 10, 10);
}

int PanelScreen::onCommand(Widget* child)
{
    if (!child)
        return 0;
    const std::string_view control = child->name;
    if (control == "ok") {
        slideOut();
    } else if (control == "music") {
        SetSoundVolume(sliderValue(*child), 1);
    } else if (control == "sound") {
        SetSoundVolume(sliderValue(*child), 0);
    } else if (control == "fullscreen") {
        switchFullScreen(*child);
    } else if (control == "custom") {
        if (Screens)
            Screens->customCursor = checkedBox(*child);
    } else if (control == "relaxed") {
        setRelaxedClock(checkedBox(*child));
    } else if (control == "language") {
        chooseNextLanguage();
    } else if (control == "mainmenu" && Screens) {
        renderStatic(1);
        if (auto* game = Screens->screenAs<GameScreen>(screen_name::kGame))
            game->play().saveGame();
        Screens->openDialog(screen_name::kConfirmLeave);
    }
    return 0;
}

// A mode the window cannot take leaves the game as it was, the box with it.
void PanelScreen::switchFullScreen(Widget& box)
{
    const bool wanted = checkedBox(box);
    if (wanted == (graphCurrentMode() == 1))
        return;
    if (graphInit(SCREEN_WIDTH, SCREEN_HEIGHT, 16, wanted ? 1 : 0, graphWindow()) != 0) {
        GERR_REPORT(wanted ? "full screen could not be set" : "the window could not leave full screen");
        setBox(&box, !wanted);
    }
}
