#pragma once

#include "apps/desktop/DesktopWindow.h"
#include "apps/desktop/TapTracker.h"

union SDL_Event;

namespace tevik {

class Runtime;

// Turns the window's input into the runtime's: a tap (mouse button or finger) clicks the
// topmost button or text box under it when it is let go over the same one it went down on;
// typed text and Backspace go to the text box that has the keyboard, Enter closes it; Escape and
// the phone's back key press back; F11 switches full screen and remembers it, as the settings'
// switch does; closing the window ends the game; leaving the foreground suspends it.
class DesktopInput {
public:
    // Sends input to `runtime`.
    explicit DesktopInput(Runtime& runtime)
        : runtime_(runtime), taps_(DesktopWindow::LogicalScreen()) {}

    // Handles one event; returns true when it was input the game may react to.
    bool Handle(const SDL_Event& event);
    // True once the player closed the window or the system is ending the app.
    bool Closed() const { return closed_; }

private:
    void Press(Vec2 point);
    void Release(Vec2 point);
    bool HandleKey(const SDL_Event& event);
    bool HandleWindow(const SDL_Event& event);

    Runtime& runtime_;
    TapTracker taps_;
    bool closed_ = false;
};

} // namespace tevik
