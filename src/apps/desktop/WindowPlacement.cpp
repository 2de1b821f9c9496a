/*
 * Picks the window's starting box and converts boxes to and from text. Choose keeps a remembered
 * box that a display still holds and otherwise falls back to Largest; Text writes the numbers in
 * the order Parse reads them.
 */
#include "apps/desktop/WindowPlacement.h"

#include <algorithm>
#include <sstream>

namespace tevik {

namespace {

constexpr int kShapeWidth = 9;
constexpr int kShapeHeight = 16;

// True when the middle of the window's top edge, where its title bar is grabbed, lies on the
// area and the window fits in it.
bool Holds(const WindowPlacement::Area& area, const WindowPlacement& window) {
    // The sides may hang off the area: x -200 with width 600 grabs at 100, which an area starting
    // at 0 holds.
    const int grabX = window.x + window.width / 2;
    return grabX >= area.x && grabX < area.x + area.width && window.y >= area.y &&
           window.y < area.y + area.height && window.width <= area.width &&
           window.height <= area.height;
}

} // namespace

WindowPlacement WindowPlacement::Largest(const Area& area) {
    // Height leads unless the width then exceeds its limit: 1920x1080 gives 546x972 at (687, 54),
    // while 1000x1900 would need width 961, so it becomes 900x1600.
    int height = area.height * 9 / 10;
    int width = height * kShapeWidth / kShapeHeight;
    if (width > area.width * 9 / 10) {
        width = area.width * 9 / 10;
        height = width * kShapeHeight / kShapeWidth;
    }
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

WindowPlacement WindowPlacement::Choose(const std::optional<WindowPlacement>& remembered,
                                        const std::vector<Area>& displays, int smallestWidth,
                                        int smallestHeight) {
    if (remembered && remembered->width >= smallestWidth && remembered->height >= smallestHeight &&
        std::any_of(displays.begin(), displays.end(),
                    [&](const Area& area) { return Holds(area, *remembered); }))
        return *remembered;
    return Largest(displays.empty() ? Area{0, 0, 1080, 1920} : displays.front());
}

std::optional<WindowPlacement> WindowPlacement::Parse(const std::string& text) {
    std::istringstream words(text);
    WindowPlacement placement;
    std::string rest;
    // The second read has to fail: a fifth word refuses the line, while the newline Text adds is
    // skipped as white space.
    if (!(words >> placement.x >> placement.y >> placement.width >> placement.height) ||
        (words >> rest))
        return std::nullopt;
    return placement;
}

std::string WindowPlacement::Text() const {
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
           std::to_string(height) + "\n";
}

} // namespace tevik
