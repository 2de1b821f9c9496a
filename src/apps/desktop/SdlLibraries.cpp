#include "apps/desktop/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdexcept>
#include <string>

namespace tevik {

// Starts events, fonts and PNG decoding.
SdlLibraries::SdlLibraries() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    // PNG support loads on first use otherwise; SVG needs no start.
    IMG_Init(IMG_INIT_PNG);
}

// Stops them in reverse order.
SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

} // namespace tevik
