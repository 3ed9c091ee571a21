// The options panel's controls driven by the binding table: each control
// shows its setting as the panel is activated and sets it when changed.
#include "foundation/player_settings.h"
#include "graphics/graph.h"
#include "menu/checkbox_widget.h"
#include "menu/progress_widget.h"
#include "screens/panel_screen.h"
#include "screens/setting_controls.h"
#include "sound/sound_engine.h"
#include "support/live_screens.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test reaches the options panel the way a player would, through the main menu, so the
// controls checked are the ones the panel's layout builds.
class SettingControls : public LiveScreensWithPlayer {
protected:
    PanelScreen& options()
    {
        // Opens the main menu, lets 520 ms of frames run, clicks its options control and runs 1000
        // ms more, so the panel is current once its transitions are over.
        Screens->openScreen("mainmenu", true);
        frames(520);
        clickControl("options");
        frames(1000);
        auto* panel = dynamic_cast<PanelScreen*>(Screens->currentScreen());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Looks the row's control up by name in the panel; when it is missing, the failed expectation
    // carries the row's control name.
    Widget& control(PanelScreen& panel, const SettingControl& row)
    {
        // The name is copied into a std::string so findChild receives a NUL-terminated string.
        Widget* found = panel.findChild(std::string(row.control).c_str());
        EXPECT_NE(found, nullptr) << row.control;
        return *found;
    }
};

// Every row's control is in the options' layout, of the kind the row binds.
TEST_F(SettingControls, EveryRowHasItsControlInTheOptions)
{
    PanelScreen& panel = options();
    for (const SettingControl& row : settingControls()) {
        Widget& shown = control(panel, row);
        // Sliders must be progress widgets and checkboxes checkbox widgets; a choice is matched by
        // the caption it shows, not by its widget type.
        switch (row.kind) {
        case SettingKind::Slider:
            EXPECT_NE(dynamic_cast<ProgressWidget*>(&shown), nullptr) << row.control;
            break;
        case SettingKind::Checkbox:
            EXPECT_NE(dynamic_cast<CheckboxWidget*>(&shown), nullptr) << row.control;
            break;
        case SettingKind::Choice:
            EXPECT_EQ(std::string(shown.text), row.caption()) << row.control;
            break;
        }
    }
}

TEST_F(SettingControls, EachControlShowsItsSettingAndSetsIt)
{
    struct Case {
        const char* control;
        // Each case sets the setting to first, then changes the control to second.
        float first, second;  // the setting before activation, the control's change
        bool takes;           // false: this run cannot take it (no window to go full screen)
    };
    // Music and custom run both ways, from 1 to 0 and back, so a control that keeps a stale value
    // fails one of the pair.
    const Case cases[] = {
        { "music", 0.3f, 0.8f, true },   { "music", 1.0f, 0.0f, true },  { "sound", 0.6f, 0.1f, true },
        { "custom", 1.0f, 0.0f, true },  { "custom", 0.0f, 1.0f, true }, { "relaxed", 0.0f, 1.0f, true },
        { "relaxed", 1.0f, 0.0f, true }, { "fullscreen", 0.0f, 1.0f, false },
    };
    PanelScreen& panel = options();
    for (const Case& c : cases) {
        const SettingControl* row = findSettingControl(c.control);
        ASSERT_NE(row, nullptr) << c.control;
        // The setting is made before onActivate, so the control must read it back rather than show
        // whatever the previous case left in it.
        ASSERT_TRUE(row->set(c.first)) << c.control;
        panel.onActivate();
        Widget& shown = control(panel, *row);
        auto* slider = dynamic_cast<ProgressWidget*>(&shown);
        auto* box = dynamic_cast<CheckboxWidget*>(&shown);
        // Reads a slider's value, or a checkbox's checked flag as 0 or 1, so both kinds compare
        // against the same float cases.
        const auto value = [&] { return slider ? slider->value : static_cast<float>(box->checked); };
        EXPECT_FLOAT_EQ(value(), c.first) << c.control << " shows its setting";

        if (slider)
            slider->setValue(c.second);
        else
            box->checked = static_cast<int>(c.second);
        // onCommand is what a click on the control sends, and it is the step that writes the
        // control back into the setting.
        panel.onCommand(&shown);
        // For fullscreen the setting stays at first, 0, and the next check then requires the box
        // to show that 0 again.
        EXPECT_FLOAT_EQ(row->value(), c.takes ? c.second : c.first) << c.control << " set from the control";
        EXPECT_FLOAT_EQ(value(), row->value()) << c.control << " shows the setting as it stands";
    }
    // The final music case left 0 and the final relaxed case left 0; these are checked where the
    // rest of the game reads them.
    EXPECT_EQ(GetSoundVolume(1), 0.0f);
    EXPECT_FALSE(playerSettings().relaxedClock);
}

}  // namespace
