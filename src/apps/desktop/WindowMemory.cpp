/*
 * Carries a placement to and from its file as text, turning each FileError into a log line so that
 * the caller simply gets no placement or carries on.
 */
#include "apps/desktop/WindowMemory.h"

namespace tevik {

std::optional<WindowPlacement> WindowMemory::Recall() const {
    try {
        // A missing file, as on a first run, is no fault and returns without a log line.
        if (!folder_.Exists(Path())) return std::nullopt;
        const Bytes bytes = folder_.Read(Path());
        // Four numbers take a few dozen bytes; anything longer is not this file.
        if (bytes.size() > 256) {
            log_.Line("window placement ignored: " + Path() + " is too long");
            return std::nullopt;
        }
        const auto placement = WindowPlacement::Parse(std::string(bytes.begin(), bytes.end()));
        // Parse's nullopt is passed on after the log line, so a damaged file looks to the caller
        // like a missing one.
        if (!placement) log_.Line("window placement ignored: " + Path() + " is not four numbers");
        return placement;
    } catch (const FileError& error) {
        log_.Line(std::string("window placement ignored: ") + error.what());
        return std::nullopt;
    }
}

void WindowMemory::Keep(const WindowPlacement& placement) {
    const std::string text = placement.Text();
    try {
        folder_.Replace(Path(), Bytes(text.begin(), text.end()));
    } catch (const FileError& error) {
        log_.Line(std::string("window placement not kept: ") + error.what());
    }
}

} // namespace tevik
