/*
 * Answers from the attached window, or from the stored wish before there is one; SetFullScreen
 * updates that wish either way, for Attach to apply.
 */
#include "apps/desktop/WindowDisplayMode.h"

#include "apps/desktop/DesktopWindow.h"

namespace tevik {

bool WindowDisplayMode::FullScreen() const {
    return window_ ? window_->IsFullscreen() : wanted_;
}

void WindowDisplayMode::SetFullScreen(bool fullScreen) {
    wanted_ = fullScreen;
    if (window_) window_->SetFullscreen(fullScreen);
}

void WindowDisplayMode::Attach(DesktopWindow& window) {
    window_ = &window;
    window.SetFullscreen(wanted_);
}

} // namespace tevik
