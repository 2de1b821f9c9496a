#include "apps/desktop/SceneRenderer.h"

#include "engine/scene/Image.h"
#include "engine/scene/Label.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace tevik {

namespace {

constexpr Color kMissingPicture{1.0f, 0.0f, 1.0f, 1.0f};

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A rect's size in whole pixels, at least one each way, for rasterising pictures.
int Pixels(float extent) {
    return std::max(1, static_cast<int>(std::lround(extent)));
}

} // namespace

// Sets up pictures and fonts for the renderer.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::string& pictureFolder,
                             const std::string& fontFolder, Log& log)
    : renderer_(renderer), pictures_(renderer, pictureFolder, log),
      texts_(renderer, fontFolder, log) {}

// Clears to black (the letterbox), draws every item, shows the frame.
void SceneRenderer::Draw(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : list.Items()) {
        if (const Image* image = item.object->GetComponent<Image>()) DrawImage(*image, item.rect);
        if (const Label* label = item.object->GetComponent<Label>()) DrawLabel(*label, item.rect);
    }
    SDL_RenderPresent(renderer_);
    pictures_.EndFrame();
    texts_.EndFrame();
}

// Drops the picture and text textures.
void SceneRenderer::Reset() {
    pictures_.Reset();
    texts_.Reset();
}

// Draws an image: its picture, a plain box, or magenta for a missing file.
void SceneRenderer::DrawImage(const Image& image, const WorldRect& rect) {
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    SDL_Texture* texture = pictures_.Plain();
    Color tint = image.color;
    if (!image.picture.empty()) {
        texture = pictures_.Find(image.picture, Pixels(rect.width), Pixels(rect.height));
        if (!texture) {
            texture = pictures_.Plain();
            tint = kMissingPicture;
        }
    }
    // The revealed part keeps its place in the full rect, turned around the full rect's centre.
    const WorldRect revealed = rect.Inset(0.0f, 0.0f, rect.width * fill, rect.height);
    Blit(texture, revealed, fill, tint, image.flipX != rect.MirroredX(),
         image.flipY != rect.MirroredY());
}

// Draws a label's text placed in its rect.
void SceneRenderer::DrawLabel(const Label& label, const WorldRect& rect) {
    const TextExtent box{static_cast<int>(rect.width), static_cast<int>(rect.height)};
    const TextTextures::Text* text = texts_.Find(label, box, std::abs(rect.scale.y));
    if (!text) return;
    Blit(text->texture, TextLayout::Place(rect, text->extent, label.align), 1.0f,
         {1, 1, 1, label.color.a}, rect.MirroredX(), rect.MirroredY());
}

// Copies a texture's left part to a box, tinted, turned and flipped.
void SceneRenderer::Blit(SDL_Texture* texture, const WorldRect& box, float sourceWidthShare,
                         const Color& tint, bool flipX, bool flipY) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const int shown = std::max(1, static_cast<int>(std::lround(width * sourceWidthShare)));
    // Flipped across, the left of the box shows the right of the picture.
    const SDL_Rect source{flipX ? width - shown : 0, 0, shown, height};
    const SDL_FRect target{box.x, box.y, box.width, box.height};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    SDL_RenderCopyExF(renderer_, texture, &source, &target, box.degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

} // namespace tevik
