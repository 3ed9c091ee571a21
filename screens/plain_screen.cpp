/*
 * Closes a dialog on Escape or a left click; a standalone screen that is current sends Escape to
 * the main menu. Other keys go to the base screen.
 */
#include "screens/plain_screen.h"

#include "game/screen_names.h"
#include "menu/screen_manager.h"
#include "platform/messages.h"

namespace {


}  // namespace

int PlainScreen::keyDown(unsigned key, std::intptr_t lparam)
{
    if (returnScreen && (key == platform::KEY_ESCAPE || key == platform::KEY_LBUTTON)) {
        closeDialog();
        return 0;
    }
    if (!returnScreen && key == platform::KEY_ESCAPE && Screens && Screens->currentScreen() == this) {
        Screens->openScreen(screen_name::kMainMenu, true);
        return 0;
    }
    return Screen::keyDown(key, lparam);
}
