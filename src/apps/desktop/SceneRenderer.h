#pragma once

#include "apps/desktop/DrawList.h"
#include "apps/desktop/PictureLibrary.h"
#include "apps/desktop/TextTextures.h"

#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace tevik {

class Image;
class Label;

// Draws a screen's objects in draw-list order: each object's image, then its label on top.
// An image is its picture tinted by its colour, revealed from the left by its fill amount,
// turned and flipped; with no picture it is a plain box of its colour, and with a picture that
// cannot be read a magenta one, so a missing file stands out.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, const std::string& pictureFolder,
                  const std::string& fontFolder, Log& log);

    // Draws one frame and shows it.
    void Draw(const DrawList& list);
    // Drops every texture; called when the renderer lost its textures.
    void Reset();

private:
    void DrawImage(const Image& image, const WorldRect& rect);
    void DrawLabel(const Label& label, const WorldRect& rect);
    // Copies part of a texture (`sourceWidthShare` of it, from the left) to a turned box.
    void Blit(SDL_Texture* texture, const WorldRect& box, float sourceWidthShare, const Color& tint,
              bool flipX, bool flipY);

    SDL_Renderer* renderer_;
    PictureLibrary pictures_;
    TextTextures texts_;
};

} // namespace tevik
