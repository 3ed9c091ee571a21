#pragma once
// Inside the platform layer only: the SDL objects behind the window.

#include "platform/window.h"

#include <SDL.h>

#include <deque>

namespace platform {

struct Window {
    SDL_Window* sdl = nullptr;
    WindowProc proc = nullptr;
    int windowedWidth = 0, windowedHeight = 0;  // kept while in full screen
};

SDL_Window* sdlWindow(Window* window);

// Turns one SDL event into the messages it stands for (none, one or more).
void translateEvent(const SDL_Event& event, std::deque<Message>& out);

// Game controllers: opened as they come (the ones present at the start
// come too), closed as they go; their buttons and stick become key
// messages, and held directions repeat (controllerRepeats, at every pump).
void startControllers();
void stopControllers();
void translateController(const SDL_Event& event, std::deque<Message>& out);
void controllerRepeats(std::deque<Message>& out);

}  // namespace platform
