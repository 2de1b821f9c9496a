#pragma once

#include "engine/services/DisplayMode.h"

namespace tevik {

class DesktopWindow;

// Full screen for the desktop window. The game asks for its stored mode before the window
// exists (the first screen is built first, so a broken one is refused before any window
// opens); the wish is kept and carried out when the window is attached.
class WindowDisplayMode final : public DisplayMode {
public:
    bool CanGoFullScreen() const override { return true; }
    bool FullScreen() const override;
    void SetFullScreen(bool fullScreen) override;

    // From now on acts on `window`, which takes the mode asked for so far.
    void Attach(DesktopWindow& window);

private:
    DesktopWindow* window_ = nullptr;
    bool wanted_ = false;
};

} // namespace tevik
