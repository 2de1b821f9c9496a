#include "apps/desktop/PictureLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tevik {

namespace {

// A picture unused for this many frames leaves memory; idle frames come a few times a second.
constexpr int kKeepFrames = 120;

bool IsSvg(const std::string& path) {
    return path.ends_with(".svg") || path.ends_with(".SVG");
}

// Rasterises an SVG file; a width or height of 0 follows the picture's own proportions.
SDL_Surface* DecodeSvg(const std::string& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, height);
    SDL_RWclose(file);
    return surface;
}

// Decodes a picture file. SDL_image scales an SVG evenly, so one asked for in a box of other
// proportions comes out blurred; instead it is drawn evenly until it covers the box both ways
// and the renderer squeezes it to the box.
SDL_Surface* Decode(const std::string& path, int width, int height) {
    if (!IsSvg(path)) return IMG_Load(path.c_str());
    SDL_Surface* acrossFit = DecodeSvg(path, width, 0);
    if (!acrossFit || acrossFit->h >= height) return acrossFit;
    SDL_FreeSurface(acrossFit);
    return DecodeSvg(path, 0, height);
}

} // namespace

// Opens the library and makes the white pixel.
PictureLibrary::PictureLibrary(SDL_Renderer* renderer, std::string folder, Log& log)
    : renderer_(renderer), folder_(std::move(folder)), log_(log),
      textures_(kKeepFrames, [](SDL_Texture*& texture) { SDL_DestroyTexture(texture); }) {
    CreatePlain();
}

// Frees every texture.
PictureLibrary::~PictureLibrary() {
    textures_.Clear();
    SDL_DestroyTexture(plain_);
}

// Makes the white pixel plain boxes are drawn with.
void PictureLibrary::CreatePlain() {
    plain_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 white = 0xFFFFFFFF;
    SDL_UpdateTexture(plain_, nullptr, &white, sizeof white);
    SDL_SetTextureBlendMode(plain_, SDL_BLENDMODE_BLEND);
}

// Frees every texture and makes the white pixel anew.
void PictureLibrary::Reset() {
    textures_.Clear();
    SDL_DestroyTexture(plain_);
    CreatePlain();
}

// Looks the texture up, decoding it on first use at this size.
SDL_Texture* PictureLibrary::Find(const std::string& name, int width, int height) {
    if (unusable_.contains(name)) return nullptr;
    const std::string& path = PathOf(name);
    if (path.empty()) return Refuse(name, "no such picture in " + folder_);
    // Stored pictures have one texture whatever the size they are drawn at; drawn ones are
    // drawn at the pixels they cover in the window.
    const Key key = IsSvg(path) ? PixelKey(name, width, height) : Key{name, 0, 0};
    if (SDL_Texture** kept = textures_.Find(key)) return *kept;
    SDL_Texture* texture = Load(path, key.width, key.height);
    if (!texture) return Refuse(name, std::string("cannot read ") + path + ": " + IMG_GetError());
    return textures_.Keep(key, texture);
}

// A picture drawn `width` x `height` logical pixels covers that times the renderer's scale in
// the window's own pixels: a window at half the logical screen needs a quarter of the pixels,
// and drawing more only to have the renderer shrink them costs time and memory for nothing.
PictureLibrary::Key PictureLibrary::PixelKey(const std::string& name, int width, int height) const {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const auto pixels = [](int logical, float scale) {
        if (logical <= 0 || !(scale > 0.0f)) return logical;
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(logical) * scale)));
    };
    return Key{name, pixels(width, scaleX), pixels(height, scaleY)};
}

// The file of a picture name, looked up once.
const std::string& PictureLibrary::PathOf(const std::string& name) {
    const auto found = paths_.find(name);
    if (found != paths_.end()) return found->second;
    return paths_.emplace(name, Locate(name)).first->second;
}

// Finds the file for a name as given, then with .svg or .png; "" when none.
std::string PictureLibrary::Locate(const std::string& name) const {
    for (const char* extension : {"", ".svg", ".png"}) {
        const std::string path = folder_ + "/" + name + extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return "";
}

// Decodes a file into a texture, or nullptr.
SDL_Texture* PictureLibrary::Load(const std::string& path, int width, int height) {
    SDL_Surface* surface = Decode(path, width, height);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// Marks a picture unusable and says why, once.
SDL_Texture* PictureLibrary::Refuse(const std::string& name, const std::string& why) {
    unusable_.insert(name);
    log_.Line("picture \"" + name + "\": " + why + "; drawn as a magenta box");
    return nullptr;
}

} // namespace tevik
