#pragma once

namespace tevik {

// Starts the parts of SDL every desktop run needs, the event core and the font library, and
// stops them when it goes. Video and audio start with the window and the mixer, so a run
// that fails before showing anything needs no display.
class SdlLibraries {
public:
    // Throws std::runtime_error with SDL's reason when a library cannot start.
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

} // namespace tevik
