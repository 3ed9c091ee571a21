#include "screens/plain_screen.h"

#include "game/screen_names.h"
#include "menu/screen_manager.h"
#include "platform/messages.h"

namespace {

constexpr unsigned kEscape = 27;

}  // namespace

int PlainScreen::keyDown(unsigned key, std::intptr_t lparam)
{
    if (returnScreen && (key == kEscape || key == platform::KEY_LBUTTON)) {
        closeDialog();
        return 0;
    }
    if (!returnScreen && key == kEscape && Screens && Screens->currentScreen() == this) {
        Screens->openScreen(screen_name::kMainMenu, true);
        return 0;
    }
    return Screen::keyDown(key, lparam);
}
