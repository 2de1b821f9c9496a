#include "apps/desktop/DesktopWindow.h"

#include <SDL.h>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tevik {

namespace {

constexpr int kSmallestWidth = DesktopWindow::kLogicalWidth / 8;
constexpr int kSmallestHeight = DesktopWindow::kLogicalHeight / 8;

// The usable area of every display, the first display first.
std::vector<WindowPlacement::Area> Displays() {
    std::vector<WindowPlacement::Area> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0)
            displays.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    return displays;
}

// The software renderer draws into the window's surface, which SDL would otherwise keep in a
// GL texture: with no GPU that brings in a software GL with a thread per core and some 90 MB.
// The window system's own shared-memory image does the same job.
void DrawWithoutGl() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

} // namespace

// Starts video and opens the window and its renderer.
DesktopWindow::DesktopWindow(const char* title, const std::optional<WindowPlacement>& remembered) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display for the window");
    const WindowPlacement placement =
        WindowPlacement::Choose(remembered, Displays(), kSmallestWidth, kSmallestHeight);
    window_ = SDL_CreateWindow(title, placement.x, placement.y, placement.width, placement.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot open the window");
    }
    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    CreateRenderer();
}

// Makes the renderer, on the GPU with vsync when there is one, or the one SDL_RENDER_DRIVER
// names. Asking for an accelerated renderer would pass over a named software one.
void DesktopWindow::CreateRenderer() {
    // Pictures and text are drawn at logical size and scaled down into the window; smooth
    // filtering keeps them from shimmering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (named && std::string_view(named) == "software") DrawWithoutGl();
    renderer_ = SDL_CreateRenderer(
        window_, -1, named ? 0u : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        DrawWithoutGl();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot draw in the window");
    }
    SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Closes the window and stops video.
DesktopWindow::~DesktopWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Goes full screen at the desktop's resolution, or back to the window.
void DesktopWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) return;
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool DesktopWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The window's place and size as the player left them.
std::optional<WindowPlacement> DesktopWindow::Placement() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return std::nullopt;
    WindowPlacement placement;
    SDL_GetWindowPosition(window_, &placement.x, &placement.y);
    SDL_GetWindowSize(window_, &placement.width, &placement.height);
    return placement;
}

// The fixed logical screen.
WorldRect DesktopWindow::LogicalScreen() {
    return WorldRect::Screen(static_cast<float>(kLogicalWidth), static_cast<float>(kLogicalHeight));
}

} // namespace tevik
