#include "apps/desktop/OffscreenCamera.h"

#include "apps/desktop/DesktopWindow.h"
#include "apps/desktop/DrawList.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdexcept>

namespace tevik {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

// Makes the picture and a renderer drawing into it at the window's logical size.
OffscreenCamera::OffscreenCamera(const std::string& pictureFolder, const std::string& fontFolder,
                                 Log& log) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) Fail("cannot make a picture to draw into");
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        Fail("cannot draw into a picture");
    }
    // As in the window: the logical screen scaled into the picture, smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(renderer_, DesktopWindow::kLogicalWidth,
                             DesktopWindow::kLogicalHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Each picture is one frame: bars show their values, not a step of easing towards them,
    // and what was closed is gone.
    scene_ = std::make_unique<SceneRenderer>(renderer_, pictureFolder, fontFolder, log,
                                             SceneRenderer::Options{.easeFills = false, .fadeOut = false});
}

// The scene renderer's textures go before their renderer.
OffscreenCamera::~OffscreenCamera() {
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

// Draws the whole frame as the window would and saves the picture.
void OffscreenCamera::Shoot(GameObject& root, const std::string& path) {
    scene_->Draw(DrawList::Collect(root, DesktopWindow::LogicalScreen()), true);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) Fail("cannot write " + path);
}

} // namespace tevik
