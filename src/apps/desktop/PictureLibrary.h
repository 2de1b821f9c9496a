#pragma once

#include "apps/desktop/UsageCache.h"
#include "engine/services/Log.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace tevik {

// The pictures of the game's picture folder as textures. SVG pictures are drawn at the size
// they take on screen in the window's own pixels, once per size, so they stay sharp at any rect
// and window size; PNG pictures are loaded as stored and scaled. Decoded pixels are freed as
// soon as they are in a texture. A picture is named by its file name, with or without the
// extension.
class PictureLibrary {
public:
    // Pictures of `folder` for `renderer`; problems go to `log`.
    PictureLibrary(SDL_Renderer* renderer, std::string folder, Log& log);
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // The picture drawn `width` x `height` pixels, or nullptr when it has no readable file
    // (said once in the log).
    SDL_Texture* Find(const std::string& name, int width, int height);
    // One white pixel, tinted and stretched for plain rectangles.
    SDL_Texture* Plain() const { return plain_; }
    // Lets go of pictures no recent frame drew.
    void EndFrame() { textures_.EndFrame(); }
    // Drops every texture, as when the renderer lost them.
    void Reset();

private:
    struct Key {
        std::string name;
        int width = 0;
        int height = 0;
        // Spelled out: the browser's C++ library has no <=> for strings.
        bool operator<(const Key& o) const {
            return std::tie(name, width, height) < std::tie(o.name, o.width, o.height);
        }
    };

    Key PixelKey(const std::string& name, int width, int height) const;
    const std::string& PathOf(const std::string& name);
    std::string Locate(const std::string& name) const;
    SDL_Texture* Load(const std::string& path, int width, int height);
    SDL_Texture* Refuse(const std::string& name, const std::string& why);
    void CreatePlain();

    SDL_Renderer* renderer_;
    std::string folder_;
    Log& log_;
    UsageCache<Key, SDL_Texture*> textures_;
    std::map<std::string, std::string> paths_;
    std::set<std::string> unusable_;
    SDL_Texture* plain_ = nullptr;
};

} // namespace tevik
