#include "apps/desktop/SceneRenderer.h"

#include "apps/desktop/DesktopWindow.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"

#include <SDL.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tevik {

namespace {

constexpr Color kMissingPicture{1.0f, 0.0f, 1.0f, 1.0f};
constexpr float kHoverLight = 0.16f;
constexpr int kLogicalWidth = DesktopWindow::kLogicalWidth;
constexpr int kLogicalHeight = DesktopWindow::kLogicalHeight;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A rect's size in whole pixels, at least one each way, for rasterising pictures.
int Pixels(float extent) {
    return std::max(1, static_cast<int>(std::lround(extent)));
}

// The size a picture is rasterised at for a rect of `width` x `height` pixels: its longer side
// rounded up to a step of about a tenth of it, the shorter in proportion, so a picture that
// breathes or zooms open is drawn from a few cached sizes, scaled smoothly, instead of being
// rasterised anew every frame.
std::pair<int, int> RasterPixels(float width, float height) {
    const int longer = Pixels(std::max(width, height));
    if (longer <= 32) return {Pixels(width), Pixels(height)};
    const int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(longer))) / 8;
    const float grown = static_cast<float>((longer + step - 1) / step * step) / static_cast<float>(longer);
    return {Pixels(width * grown), Pixels(height * grown)};
}

} // namespace

// Sets up pictures and fonts for the renderer.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::string& pictureFolder,
                             const std::string& fontFolder, Log& log, Options options)
    : renderer_(renderer), pictures_(renderer, pictureFolder, log),
      texts_(renderer, fontFolder, log), options_(options) {}

SceneRenderer::~SceneRenderer() {
    if (canvas_) SDL_DestroyTexture(canvas_);
}

// Redraws what changed into the canvas and shows it, letterboxed in black.
void SceneRenderer::Draw(const DrawList& list, bool everything) {
    const bool freshCanvas = PrepareCanvas();
    std::vector<RedrawRegion::Item> now = Survey(list);
    frameTime_ = static_cast<double>(SDL_GetPerformanceCounter()) /
                 static_cast<double>(SDL_GetPerformanceFrequency());
    if (options_.fadeOut) {
        std::vector<ScreenBox> boxes;
        for (const auto& item : now) boxes.push_back(item.box);
        afterimages_.Note(list, frameFills_, boxes, frameTime_);
    }
    std::optional<ScreenBox> changed = RedrawRegion::Changed(drawn_, now);
    if (changed) changed = changed->Union(afterimages_.Region());
    SDL_SetRenderTarget(renderer_, canvas_);
    const float scale = static_cast<float>(canvasWidth_) / kLogicalWidth;
    SDL_RenderSetScale(renderer_, scale, scale);
    if (everything || freshCanvas || !changed) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        DrawItems(list, now, nullptr);
    } else if (!changed->Empty()) {
        DrawItems(list, now, &*changed);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    ShowCanvas();
    drawn_ = std::move(now);
    pictures_.EndFrame();
    texts_.EndFrame();
}

// Drops the picture and text textures, and the canvas with them.
void SceneRenderer::Reset() {
    pictures_.Reset();
    texts_.Reset();
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
}

// Makes the canvas the size the logical screen takes in the output; true when it is new.
bool SceneRenderer::PrepareCanvas() {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const float scale = std::min(static_cast<float>(outputWidth) / kLogicalWidth,
                                 static_cast<float>(outputHeight) / kLogicalHeight);
    const int width = std::max(1, static_cast<int>(std::lround(kLogicalWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(kLogicalHeight * scale)));
    if (canvas_ && width == canvasWidth_ && height == canvasHeight_) return false;
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
    if (!canvas_) throw std::runtime_error(std::string("cannot make the canvas: ") + SDL_GetError());
    // It lands pixel for pixel on the output and covers what it lands on: no smoothing or
    // blending to pay for.
    SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    canvasWidth_ = width;
    canvasHeight_ = height;
    return true;
}

// Each item's digest, the box it covers, and whether its fill is still easing.
std::vector<RedrawRegion::Item> SceneRenderer::Survey(const DrawList& list) {
    const std::vector<std::uint64_t>& digests = list.ItemFingerprints(LogicalPixel());
    std::map<const GameObject*, float> fills;
    std::vector<RedrawRegion::Item> items(digests.size());
    frameFills_.assign(digests.size(), 1.0f);
    easing_ = false;
    for (std::size_t i = 0; i < digests.size(); ++i) {
        const DrawItem& item = list.Items()[i];
        // Hovering or holding a button changes how it looks.
        items[i].digest = digests[i] + (item.object == hovered_ ? 1 : 0) +
                          (item.object == pressed_ ? 2 : 0);
        if (const Image* image = item.object->GetComponent<Image>()) {
            frameFills_[i] = ShownFill(item, *image);
            fills[item.object] = frameFills_[i];
            items[i].moving = frameFills_[i] != std::clamp(image->fillAmount, 0.0f, 1.0f);
            items[i].box = ScreenBox::Around(item.rect);
        }
        if (const Label* label = item.object->GetComponent<Label>()) {
            const TextExtent box{static_cast<int>(item.rect.width), static_cast<int>(item.rect.height)};
            if (const TextTextures::Text* text = texts_.Find(*label, box, std::abs(item.rect.scale.y)))
                items[i].box = items[i].box.Union(
                    ScreenBox::Around(TextLayout::Place(item.rect, text->extent, label->align)));
        }
        easing_ = easing_ || items[i].moving;
    }
    fills_ = std::move(fills);
    return items;
}

// The fill an image shows this frame: a third of the way further to its value each frame.
float SceneRenderer::ShownFill(const DrawItem& item, const Image& image) {
    const float target = std::clamp(image.fillAmount, 0.0f, 1.0f);
    const auto shown = fills_.find(item.object);
    if (!options_.easeFills || shown == fills_.end()) return target;
    const float next = shown->second + (target - shown->second) / 3.0f;
    return std::abs(target - next) < 0.002f ? target : next;
}

// Draws every item, or only those over the region, clipped to it, on black.
void SceneRenderer::DrawItems(const DrawList& list, const std::vector<RedrawRegion::Item>& items,
                              const ScreenBox* region) {
    if (region) {
        const SDL_Rect clip{static_cast<int>(std::floor(region->left)),
                            static_cast<int>(std::floor(region->top)),
                            static_cast<int>(std::ceil(region->right - std::floor(region->left))),
                            static_cast<int>(std::ceil(region->bottom - std::floor(region->top)))};
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &clip);
    }
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
        const DrawItem& item = list.Items()[i];
        if (region && !region->Overlaps(items[i].box)) continue;
        if (const Image* image = item.object->GetComponent<Image>())
            DrawImage(*image, frameFills_[i], item.rect, item.object);
        if (const Label* label = item.object->GetComponent<Label>()) DrawLabel(*label, item.rect);
    }
    DrawAfterimages();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Draws what gone pop-ups and panels looked like, fainter as they age.
void SceneRenderer::DrawAfterimages() {
    afterimages_.Draw(frameTime_, [this](const Afterimages::Piece& piece, float alpha) {
        fadeAlpha_ = alpha;
        if (piece.image) DrawImage(*piece.image, piece.fill, piece.rect, nullptr);
        if (piece.label) DrawLabel(*piece.label, piece.rect);
    });
    fadeAlpha_ = 1.0f;
}

// Puts the canvas on the logical screen, which SDL letterboxes into the output: black bars
// where the window's shape differs.
void SceneRenderer::ShowCanvas() {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (outputWidth != canvasWidth_ || outputHeight != canvasHeight_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    const SDL_Rect screen{0, 0, kLogicalWidth, kLogicalHeight};
    SDL_RenderCopy(renderer_, canvas_, nullptr, &screen);
    SDL_RenderPresent(renderer_);
}

// Draws an image at the fill it shows: its picture, a plain box, or magenta for a missing file.
void SceneRenderer::DrawImage(const Image& image, float fill, const WorldRect& rect,
                              const GameObject* object) {
    if (fill <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    SDL_Texture* texture = pictures_.Plain();
    Color tint = image.color;
    if (!image.picture.empty()) {
        const auto [width, height] = RasterPixels(rect.width, rect.height);
        texture = pictures_.Find(image.picture, width, height);
        if (!texture) {
            texture = pictures_.Plain();
            tint = kMissingPicture;
        }
    }
    // The revealed part keeps its place in the full rect, turned around the full rect's centre.
    const WorldRect revealed = rect.Inset(0.0f, 0.0f, rect.width * fill, rect.height);
    const bool flipX = image.flipX != rect.MirroredX();
    const bool flipY = image.flipY != rect.MirroredY();
    if (object && object == pressed_) tint = {tint.r * 0.75f, tint.g * 0.75f, tint.b * 0.75f, tint.a};
    Blit(texture, revealed, fill, tint, flipX, flipY);
    if (!object || object != hovered_ || object == pressed_) return;
    // Hovered: the picture once more, added faintly, lights up only where it is drawn.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    Blit(texture, revealed, fill, {kHoverLight, kHoverLight, kHoverLight, tint.a}, flipX, flipY);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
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
    SDL_SetTextureAlphaMod(texture, Channel(tint.a * fadeAlpha_));
    SDL_RenderCopyExF(renderer_, texture, &source, &target, box.degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

} // namespace tevik
