#pragma once

#include "apps/desktop/DesktopWindow.h"
#include "apps/desktop/TapTracker.h"
#include "engine/services/AudioOutput.h"

#include <memory>
#include <optional>

union SDL_Event;

namespace tevik {

class Runtime;

// Turns the window's input into the runtime's: a tap (mouse button or finger) clicks the
// topmost button or text box under it when it is let go over the same one it went down on;
// typed text and Backspace go to the text box that has the keyboard, Enter closes it; without
// one, Enter or Space acknowledges the topmost pop-up; Escape and the phone's back key press
// back; a tap on a button plucks a quiet note; F11 switches full screen and remembers it, as
// the settings' switch does; closing the window ends the game; leaving the foreground
// suspends it.
class DesktopInput {
public:
    // Sends input to `runtime`.
    explicit DesktopInput(Runtime& runtime);

    // Handles one event; returns true when it was input the game may react to.
    bool Handle(const SDL_Event& event);
    // True once the player closed the window or the system is ending the app.
    bool Closed() const { return closed_; }
    // Where the mouse is on the logical screen; nullopt while it is outside the window.
    std::optional<Vec2> Pointer() const { return pointer_; }
    // Where the press now held down began; nullopt when nothing is held.
    std::optional<Vec2> PressPoint() const { return pressPoint_; }

private:
    void Press(Vec2 point);
    void Release(Vec2 point);
    bool HandleKey(const SDL_Event& event);
    bool HandleWindow(const SDL_Event& event);
    void Acknowledge();

    Runtime& runtime_;
    TapTracker taps_;
    bool closed_ = false;
    std::optional<Vec2> pointer_;
    std::optional<Vec2> pressPoint_;
    // The soft pluck a tap on a button makes.
    std::shared_ptr<const AudioClip> tapSound_;
};

} // namespace tevik
