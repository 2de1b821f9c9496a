#pragma once

#include "engine/services/Services.h"
#include "game/persistence/SaveCapture.h"

#include <memory>
#include <optional>

namespace tevik {

class Runtime;

// Holds the latest save of the frame and writes it once, at the end of the frame. An edit
// saves at once and a long press of edits ("8 Hours" makes sixteen) saves many times within
// one frame; each of those saves is captured in full, but only the last can matter, so only
// the last reaches the disk. The runtime also runs the write at once on quit and when the
// application leaves the foreground, so nothing captured waits while the system may end the
// process.
class SaveQueue : public std::enable_shared_from_this<SaveQueue> {
public:
    // The queue of this runtime, made on first use; it lives as long as the runtime.
    static std::shared_ptr<SaveQueue> Of(Runtime& engine);

    // Makes `capture` the save to write, in place of any earlier one not yet written, and
    // arranges the write for the end of the frame.
    void Submit(Runtime& engine, SaveCapture capture);
    // Writes the waiting save, if any: the files in order, each replaced atomically, then the
    // entries. A failure stops at that file, logs a line and passes on; the files before it are
    // already new, the rest of the save is dropped.
    void WriteNow(Services& services);

private:
    static void Write(const SaveCapture& capture, Services& services);

    std::optional<SaveCapture> pending_;
    bool writeScheduled_ = false;
};

} // namespace tevik
