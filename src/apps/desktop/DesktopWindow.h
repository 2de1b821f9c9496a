#pragma once

#include "apps/desktop/WorldRect.h"

struct SDL_Renderer;
struct SDL_Window;

namespace tevik {

// The game's portrait window and its renderer. Everything is drawn on a fixed logical screen
// of 1080x1920 that SDL scales into the window, with bars where the shapes differ, so layout
// and hit testing never see the window's real size.
class DesktopWindow {
public:
    static constexpr int kLogicalWidth = 1080;
    static constexpr int kLogicalHeight = 1920;

    // Opens the window at a size that fits the display. Throws std::runtime_error.
    explicit DesktopWindow(const char* title);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // The renderer everything is drawn with, set to the logical screen.
    SDL_Renderer* Renderer() const { return renderer_; }
    // Fills the whole display, or goes back to the window.
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    // The rect top-level objects are laid out in.
    static WorldRect LogicalScreen();

private:
    void CreateRenderer();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace tevik
