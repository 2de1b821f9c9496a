#pragma once

#include "apps/desktop/SceneRenderer.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace tevik {

class GameObject;

// Draws screens with the game's own renderer into a picture in memory, with SDL's software
// renderer and no display, and saves them as PNG files: the screenshots of scripted plays.
// The picture has the default window's size, so what it shows is what a player sees.
class OffscreenCamera {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // Throws std::runtime_error when SDL cannot make the picture or its renderer.
    OffscreenCamera(const std::string& pictureFolder, const std::string& fontFolder, Log& log);
    ~OffscreenCamera();
    OffscreenCamera(const OffscreenCamera&) = delete;
    OffscreenCamera& operator=(const OffscreenCamera&) = delete;

    // Draws everything below `root` and writes it to `path`. Throws std::runtime_error.
    void Shoot(GameObject& root, const std::string& path);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

} // namespace tevik
