#include "apps/desktop/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tevik {

namespace {

constexpr const char* kFallbackFont = "DejaVuSans";
// A text unused for this many frames leaves memory.
constexpr int kKeepFrames = 30;

// The label's colour as 0xRRGGBB; alpha is applied when drawing, so fading costs no render.
unsigned PackedRgb(const Color& color) {
    auto byte = [](float channel) {
        return static_cast<unsigned>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

int WrappedAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

} // namespace

// Opens the fallback font, which must exist.
TextTextures::TextTextures(SDL_Renderer* renderer, std::string fontFolder, Log& log)
    : renderer_(renderer), fontFolder_(std::move(fontFolder)), log_(log),
      texts_(kKeepFrames, [](Text& text) { SDL_DestroyTexture(text.texture); }),
      fits_(kKeepFrames, [](int&) {}) {
    fallback_ = Open(kFallbackFont);
    if (!fallback_)
        throw std::runtime_error("cannot open the font " + fontFolder_ + "/" + kFallbackFont +
                                 ".ttf: " + TTF_GetError());
    fonts_[kFallbackFont] = fallback_;
}

// Frees the textures and closes the fonts.
TextTextures::~TextTextures() {
    texts_.Clear();
    for (auto& [name, font] : fonts_)
        if (font && font != fallback_) TTF_CloseFont(font);
    TTF_CloseFont(fallback_);
}

// Ages the texts and the best-fit choices.
void TextTextures::EndFrame() {
    texts_.EndFrame();
    fits_.EndFrame();
}

// Looks the text up, choosing its size and rendering it on first use.
const TextTextures::Text* TextTextures::Find(const Label& label, TextExtent box, float scale) {
    if (label.text.empty() || box.width <= 0) return nullptr;
    // No text is drawn below a phone's smallest readable size: a text that does not fit at it
    // wraps instead, and its layout leaves room for that.
    const auto readable = [scale](int size) {
        return static_cast<int>(std::lround(static_cast<float>(std::max(size, kSmallestReadable)) * scale));
    };
    const int largest = readable(label.size);
    const int smallest = readable(label.minSize);
    const int size =
        label.bestFit ? ChosenSize(label, box, largest, std::max(1, smallest)) : largest;
    if (size <= 0) return nullptr;
    const TextKey key{label.text, label.font, size, PackedRgb(label.color), box.width, label.align};
    if (const Text* kept = texts_.Find(key)) return kept;
    const Text rendered = Render(key);
    if (!rendered.texture) return nullptr;
    return &texts_.Keep(key, rendered);
}

// Best fit's size for a label in a box, worked out once per text and box.
int TextTextures::ChosenSize(const Label& label, TextExtent box, int largest, int smallest) {
    const FitKey key{label.text, label.font, largest, smallest, box.width, box.height};
    if (const int* kept = fits_.Find(key)) return *kept;
    const int size = TextLayout::BestFitSize(largest, smallest, box, [&](int candidate) {
        return Measure(label.font, label.text, candidate, box.width);
    });
    return fits_.Keep(key, size);
}

// The size of the wrapped text at one font size.
TextExtent TextTextures::Measure(const std::string& font, const std::string& text, int size,
                                 int wrapWidth) {
    // SDL_ttf measures wrapped text only by laying it out, so render and keep the size.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        Font(font, size, TextAlign::Center), text.c_str(), SDL_Color{255, 255, 255, 255},
        static_cast<Uint32>(wrapWidth));
    if (!surface) return {};
    const TextExtent extent{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return extent;
}

// Renders a text into a texture.
TextTextures::Text TextTextures::Render(const TextKey& key) {
    const SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                          static_cast<Uint8>(key.rgb), 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(Font(key.font, key.size, key.align), key.text.c_str(), color,
                                       static_cast<Uint32>(key.wrapWidth));
    if (!surface) return {};
    Text text{SDL_CreateTextureFromSurface(renderer_, surface), {surface->w, surface->h}};
    SDL_FreeSurface(surface);
    return text;
}

// A font set to a size and line alignment, opened on first use.
TTF_Font* TextTextures::Font(const std::string& name, int size, TextAlign align) {
    auto found = fonts_.find(name);
    if (found == fonts_.end()) {
        TTF_Font* opened = Open(name);
        if (!opened)
            log_.Line("font \"" + name + "\" not found in " + fontFolder_ + "; using " +
                      kFallbackFont);
        found = fonts_.emplace(name, opened ? opened : fallback_).first;
    }
    TTF_SetFontSize(found->second, size);
    TTF_SetFontWrappedAlign(found->second, WrappedAlign(align));
    return found->second;
}

// Opens a font file of the font folder, or nullptr.
TTF_Font* TextTextures::Open(const std::string& name) {
    const std::string path = fontFolder_ + "/" + name + ".ttf";
    // The size is set before each use; this one only opens the file.
    return TTF_OpenFont(path.c_str(), 32);
}

} // namespace tevik
