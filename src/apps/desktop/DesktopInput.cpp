#include "apps/desktop/DesktopInput.h"

#include "apps/desktop/DrawList.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/InputField.h"
#include "game/screens/PluckedString.h"
#include "game/settings/PlayerSettings.h"

#include <SDL.h>

namespace tevik {

namespace {

// A mouse event's point; SDL has already mapped it onto the logical screen.
Vec2 MousePoint(const SDL_MouseButtonEvent& button) {
    return {static_cast<float>(button.x), static_cast<float>(button.y)};
}

// A finger's point. SDL gives fractions of the logical screen once a logical size is set.
Vec2 FingerPoint(const SDL_TouchFingerEvent& finger) {
    return {finger.x * DesktopWindow::kLogicalWidth, finger.y * DesktopWindow::kLogicalHeight};
}

// Mouse events SDL makes up from touches; the finger events already carry the tap.
bool FromTouch(const SDL_MouseButtonEvent& button) {
    return button.which == SDL_TOUCH_MOUSEID;
}

} // namespace

// A high, short and quiet pluck: a tap should be felt more than heard.
DesktopInput::DesktopInput(Runtime& runtime)
    : runtime_(runtime), taps_(DesktopWindow::LogicalScreen()),
      tapSound_(PluckedString::Synthesize(1318.5f, 0.09f, 0.12f)) {}

// Routes one event to the runtime or the window.
bool DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !FromTouch(event.button))
            Press(MousePoint(event.button));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && !FromTouch(event.button))
            Release(MousePoint(event.button));
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
        pointer_ = Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        return true;
    case SDL_FINGERDOWN:
        Press(FingerPoint(event.tfinger));
        return true;
    case SDL_FINGERUP:
        Release(FingerPoint(event.tfinger));
        return true;
    case SDL_KEYDOWN:
        return HandleKey(event);
    case SDL_TEXTINPUT:
        if (InputField* field = runtime_.TextEntry()) field->Append(event.text.text);
        return true;
    case SDL_WINDOWEVENT:
        return HandleWindow(event);
    case SDL_APP_WILLENTERBACKGROUND:
        runtime_.Suspend();
        return false;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        closed_ = true;
        return false;
    default:
        return false;
    }
}

// Starts a tap at a point.
void DesktopInput::Press(Vec2 point) {
    taps_.Press(runtime_.Root(), point);
    pressPoint_ = point;
}

// Ends a tap, clicking the button it was on if it stayed there.
void DesktopInput::Release(Vec2 point) {
    pressPoint_.reset();
    if (GameObject* button = taps_.Release(runtime_.Root(), point)) {
        runtime_.Platform().audio.Play(tapSound_);
        runtime_.Click(*button);
    }
}

// The back key, the full-screen switch and the text box's editing keys; held keys repeat
// nothing but erasing.
bool DesktopInput::HandleKey(const SDL_Event& event) {
    InputField* field = runtime_.TextEntry();
    if (field && event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
        field->EraseLast();
        return true;
    }
    if (event.key.repeat) return false;
    switch (event.key.keysym.scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        if (field) runtime_.EndTextEntry();
        else Acknowledge();
        return true;
    case SDL_SCANCODE_SPACE:
        // In a text box a space is typed, which SDL sends as text.
        if (!field) Acknowledge();
        return !field;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        runtime_.PressBack();
        return true;
    case SDL_SCANCODE_F11:
        PlayerSettings::ToggleFullScreen(runtime_.Platform());
        return true;
    default:
        return false;
    }
}

// Presses the topmost pop-up's acknowledging button, if one is open.
void DesktopInput::Acknowledge() {
    const DrawList list = DrawList::Collect(runtime_.Root(), DesktopWindow::LogicalScreen());
    if (GameObject* button = list.TopmostAcknowledgeButton()) runtime_.Click(*button);
}

// Focus loss suspends the game; the close button ends it.
bool DesktopInput::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        runtime_.Suspend();
        return false;
    case SDL_WINDOWEVENT_CLOSE:
        closed_ = true;
        return false;
    case SDL_WINDOWEVENT_LEAVE:
        pointer_.reset();
        return true;
    default:
        return false;
    }
}

} // namespace tevik
