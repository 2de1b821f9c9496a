#pragma once

#include "apps/desktop/WindowPlacement.h"
#include "apps/desktop/WorldRect.h"

#include <optional>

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

    // Opens the window where it was last (`remembered`) if that still fits a display, else
    // at the largest portrait size that fits the first. Throws std::runtime_error.
    DesktopWindow(const char* title, const std::optional<WindowPlacement>& remembered);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // The renderer everything is drawn with, set to the logical screen.
    SDL_Renderer* Renderer() const { return renderer_; }
    // Fills the whole display, or goes back to the window.
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    // Where the window is now, to be remembered; nullopt while it is full screen, maximised
    // or minimised, which are not placements to open at.
    std::optional<WindowPlacement> Placement() const;
    // The rect top-level objects are laid out in.
    static WorldRect LogicalScreen();

private:
    void CreateRenderer();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace tevik
