#pragma once

#include "apps/desktop/Afterimages.h"
#include "apps/desktop/DrawList.h"
#include "apps/desktop/PictureLibrary.h"
#include "apps/desktop/RedrawRegion.h"
#include "apps/desktop/TextTextures.h"

#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace tevik {

class Image;
class Label;

// Draws a screen's objects in draw-list order: each object's image, then its label on top.
// An image is its picture tinted by its colour, revealed from the left by its fill amount,
// turned and flipped; with no picture it is a plain box of its colour, and with a picture that
// cannot be read a magenta one, so a missing file stands out.
//
// The frame is kept in a canvas the size of the picture on screen; a frame redraws only the
// part where something changed (RedrawRegion) and then shows the canvas. A fill amount that
// changes (a status bar) eases to its new value over a few frames.
class SceneRenderer {
public:
    struct Options {
        // Bars move to a new fill over a few frames, and pop-ups and panels marked FadeOut
        // fade away once gone; both off for pictures of single frames.
        bool easeFills = true;
        bool fadeOut = true;
    };

    SceneRenderer(SDL_Renderer* renderer, const std::string& pictureFolder,
                  const std::string& fontFolder, Log& log, Options options);
    SceneRenderer(SDL_Renderer* renderer, const std::string& pictureFolder,
                  const std::string& fontFolder, Log& log)
        : SceneRenderer(renderer, pictureFolder, fontFolder, log, Options{}) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws one frame and shows it; `everything` draws the whole screen whatever changed.
    void Draw(const DrawList& list, bool everything = false);
    // Drops every texture; called when the renderer lost its textures.
    void Reset();
    // The button the mouse is over, drawn lighter, and the one held down, drawn darker.
    void PointAt(const GameObject* hovered, const GameObject* pressed) {
        hovered_ = hovered;
        pressed_ = pressed;
    }
    // Logical pixels per pixel of the picture on screen (2 in the default window).
    float LogicalPixel() const {
        return canvasWidth_ > 0 ? 1080.0f / static_cast<float>(canvasWidth_) : 1.0f;
    }
    // True while a fill is still easing, so more frames are needed.
    bool Moving() const { return easing_ || afterimages_.Fading(); }

private:
    bool PrepareCanvas();
    std::vector<RedrawRegion::Item> Survey(const DrawList& list);
    float ShownFill(const DrawItem& item, const Image& image);
    void DrawItems(const DrawList& list, const std::vector<RedrawRegion::Item>& items,
                   const ScreenBox* region);
    void ShowCanvas();
    void DrawAfterimages();
    void DrawImage(const Image& image, float fill, const WorldRect& rect, const GameObject* object);
    void DrawLabel(const Label& label, const WorldRect& rect);
    // Copies part of a texture (`sourceWidthShare` of it, from the left) to a turned box.
    void Blit(SDL_Texture* texture, const WorldRect& box, float sourceWidthShare, const Color& tint,
              bool flipX, bool flipY);

    SDL_Renderer* renderer_;
    PictureLibrary pictures_;
    TextTextures texts_;
    Options options_;
    SDL_Texture* canvas_ = nullptr;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    std::vector<RedrawRegion::Item> drawn_;
    // The fill each image shows while it eases, and what it shows now.
    std::map<const GameObject*, float> fills_;
    std::vector<float> frameFills_;
    bool easing_ = false;
    const GameObject* hovered_ = nullptr;
    const GameObject* pressed_ = nullptr;
    Afterimages afterimages_;
    double frameTime_ = 0.0;
    // How much of its colour what is drawn now keeps: below 1 for a fading afterimage.
    float fadeAlpha_ = 1.0f;
};

} // namespace tevik
