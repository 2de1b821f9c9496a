// compare-shots: checks each picture of a folder of screenshots against the reference of the
// same name. Pictures may differ by a little antialiasing; a changed picture fails.
//   compare-shots REFERENCE_DIR ACTUAL_DIR
// Exits 0 when every reference has a matching shot and no shot lacks a reference, 1 when not,
// 2 on a usage error.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// A pixel counts as changed when a channel moves by more than this (of 255); a screen as
// changed when more pixels than kMostChanged do. A value's arrow turned the wrong way changes
// about a hundred pixels at this size, antialiasing on another build a handful.
constexpr int kChannelSlack = 24;
constexpr long kMostChanged = 40;

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The PNG as 32-bit RGBA, or empty when it cannot be read.
Picture Load(const fs::path& path) {
    Picture loaded(IMG_Load(path.string().c_str()), SDL_FreeSurface);
    if (!loaded) return loaded;
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                   SDL_FreeSurface);
}

// How many pixels differ by more than the slack; -1 when the sizes differ.
long ChangedPixels(SDL_Surface& reference, SDL_Surface& actual) {
    if (reference.w != actual.w || reference.h != actual.h) return -1;
    long changed = 0;
    for (int y = 0; y < reference.h; ++y) {
        const auto* a = static_cast<const Uint8*>(reference.pixels) + y * reference.pitch;
        const auto* b = static_cast<const Uint8*>(actual.pixels) + y * actual.pitch;
        for (int x = 0; x < reference.w * 4; x += 4) {
            int most = 0;
            for (int channel = 0; channel < 4; ++channel)
                most = std::max(most, std::abs(a[x + channel] - b[x + channel]));
            if (most > kChannelSlack) ++changed;
        }
    }
    return changed;
}

std::set<std::string> PngNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
    return names;
}

// Compares one picture; says why it fails.
bool Matches(const fs::path& reference, const fs::path& actual) {
    const Picture expected = Load(reference);
    const Picture shot = Load(actual);
    if (!expected || !shot) {
        std::cout << actual.filename().string() << ": cannot read: " << IMG_GetError() << '\n';
        return false;
    }
    const long changed = ChangedPixels(*expected, *shot);
    if (changed < 0) {
        std::cout << actual.filename().string() << ": size " << shot->w << "x" << shot->h
                  << ", the reference is " << expected->w << "x" << expected->h << '\n';
        return false;
    }
    if (changed <= kMostChanged) return true;
    std::cout << actual.filename().string() << ": " << changed << " pixels differ from "
              << reference.string() << '\n';
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: compare-shots REFERENCE_DIR ACTUAL_DIR\n";
        return 2;
    }
    const fs::path references = argv[1];
    const fs::path actuals = argv[2];
    const std::set<std::string> expected = PngNames(references);
    const std::set<std::string> taken = PngNames(actuals);
    bool good = !expected.empty();
    if (expected.empty()) std::cout << "no reference pictures in " << references.string() << '\n';
    for (const std::string& name : expected) {
        if (!taken.contains(name)) {
            std::cout << name << ": the script took no such picture\n";
            good = false;
        } else if (!Matches(references / name, actuals / name)) {
            good = false;
        }
    }
    for (const std::string& name : taken)
        if (!expected.contains(name)) {
            std::cout << name << ": no reference picture\n";
            good = false;
        }
    return good ? 0 : 1;
}
