#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tevik {

// Where the window sits on the desktop and how big it is, in screen pixels, and what the
// game remembers of it between runs: a line "x y width height".
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // A display's usable area (without panels and docks).
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // The largest portrait window of the game's 9:16 shape within nine tenths of the area,
    // in its middle.
    static WindowPlacement Largest(const Area& area);
    // The remembered placement when its top edge lies on one of the displays and it is no
    // smaller than `smallest` and no larger than that display; else the largest on the first.
    static WindowPlacement Choose(const std::optional<WindowPlacement>& remembered,
                                  const std::vector<Area>& displays, int smallestWidth,
                                  int smallestHeight);
    // Reads a remembered line; nullopt for anything else (an old or damaged file).
    static std::optional<WindowPlacement> Parse(const std::string& text);
    std::string Text() const;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

} // namespace tevik
