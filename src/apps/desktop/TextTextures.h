#pragma once

#include "apps/desktop/TextLayout.h"
#include "apps/desktop/UsageCache.h"
#include "engine/scene/Label.h"
#include "engine/services/Log.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tevik {

// Labels' text drawn into textures with SDL_ttf, wrapped at the label's width and, with best
// fit, at the largest size that fits the rect. A font is named by its file in the font folder
// ("DejaVuSans" is DejaVuSans.ttf); an unknown name falls back to DejaVu Sans.
class TextTextures {
public:
    struct Text {
        SDL_Texture* texture = nullptr;
        TextExtent extent;
    };

    // The smallest type drawn, in logical pixels: 12 screen pixels in the default window.
    static constexpr int kSmallestReadable = 24;

    // Throws std::runtime_error when the fallback font cannot be opened.
    TextTextures(SDL_Renderer* renderer, std::string fontFolder, Log& log);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The label's text for a rect of `box` pixels, its type grown or shrunk by `scale` (the
    // object's scale), or nullptr when there is nothing to draw.
    const Text* Find(const Label& label, TextExtent box, float scale);
    // Lets go of texts no recent frame drew.
    void EndFrame();
    // Drops every texture, as when the renderer lost them.
    void Reset() { texts_.Clear(); }

private:
    // Everything that changes the pixels of a rendered text.
    struct TextKey {
        std::string text;
        std::string font;
        int size = 0;
        unsigned rgb = 0;
        int wrapWidth = 0;
        TextAlign align = TextAlign::Center;
        // Spelled out: the browser's C++ library has no <=> for strings.
        bool operator<(const TextKey& o) const {
            return std::tie(text, font, size, rgb, wrapWidth, align) <
                   std::tie(o.text, o.font, o.size, o.rgb, o.wrapWidth, o.align);
        }
    };
    // Everything best fit's choice depends on.
    struct FitKey {
        std::string text;
        std::string font;
        int largest = 0;
        int smallest = 0;
        int width = 0;
        int height = 0;
        // Spelled out: the browser's C++ library has no <=> for strings.
        bool operator<(const FitKey& o) const {
            return std::tie(text, font, largest, smallest, width, height) <
                   std::tie(o.text, o.font, o.largest, o.smallest, o.width, o.height);
        }
    };

    int ChosenSize(const Label& label, TextExtent box, int largest, int smallest);
    TextExtent Measure(const std::string& font, const std::string& text, int size, int wrapWidth);
    Text Render(const TextKey& key);
    TTF_Font* Font(const std::string& name, int size, TextAlign align);
    TTF_Font* Open(const std::string& name);

    SDL_Renderer* renderer_;
    std::string fontFolder_;
    Log& log_;
    std::map<std::string, TTF_Font*> fonts_;
    TTF_Font* fallback_ = nullptr;
    UsageCache<TextKey, Text> texts_;
    UsageCache<FitKey, int> fits_;
};

} // namespace tevik
