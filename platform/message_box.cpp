/*
 * Shows a message in one of three places, tried in this order: an installed observer, an SDL
 * message box, or stderr. The code-page form converts both strings to UTF-8 and then takes the
 * same path.
 */
#include "platform/message_box.h"

#include "platform/code_page_text.h"

#include "platform/sdl_window.h"

#include <cstdio>
#include <cstring>

namespace platform {
namespace {

MessageBoxObserver& observer()
{
    // It stays empty until setMessageBoxObserver is called, and assigning an empty function brings
    // back the box and stderr path.
    static MessageBoxObserver watcher;
    return watcher;
}

// A real screen to show a box on: a video driver other than the headless ones.
bool canShowBoxes()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

void showMessageBox(const char* text, const char* caption)
{
    // A null text or caption is shown as an empty string.
    const std::string body = text ? text : "";
    const std::string title = caption ? caption : "";
    if (observer()) {
        observer()(body, title);
        return;
    }
    // A failed SDL box call also falls through to stderr, so the text still appears somewhere.
    if (canShowBoxes() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), body.c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", title.c_str(), body.c_str());
}

void setMessageBoxObserver(MessageBoxObserver watcher) { observer() = std::move(watcher); }

void showMessageBox(const char* text, const char* caption, int codePage)
{
    // The converted temporaries live until the end of the full expression, so both c_str pointers
    // stay valid during the call.
    showMessageBox(utf8FromCodePage(text ? text : "", codePage).c_str(),
                   utf8FromCodePage(caption ? caption : "", codePage).c_str());
}

}  // namespace platform
