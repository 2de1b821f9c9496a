#pragma once

#include "engine/services/Services.h"
#include "game/persistence/SaveCapture.h"

#include <functional>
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
//
// A save is one commit of the data folder: the six files and the preference file together,
// with a generation to fall back on where one is due (SaveGenerations).
// A failed one changes nothing on disk nor in the preference store; it is logged, and the
// first failure after a good save is reported to the listener (the game's pop-up), so a disk
// that stays full does not bury the player in pop-ups. The game plays on, and its next save
// tries again.
class SaveQueue : public std::enable_shared_from_this<SaveQueue> {
public:
    using FailureListener = std::function<void(const FileError& error)>;

    // The queue of this runtime, made on first use; it lives as long as the runtime.
    static std::shared_ptr<SaveQueue> Of(Runtime& engine);

    // Makes `capture` the save to write, in place of any earlier one not yet written, and
    // arranges the write for the end of the frame.
    void Submit(Runtime& engine, SaveCapture capture);
    // Writes the waiting save, if any. False when it failed; the save is then dropped, since
    // the game's next save captures everything again.
    bool WriteNow(Services& services);
    // Who is told when saving starts to fail; an empty listener tells no one.
    void OnFailure(FailureListener listener) { onFailure_ = std::move(listener); }
    // For a game whose saves nothing will ever read, such as a balance run: from now on no save
    // is kept, so the game need not even capture one. The rules never read a save back; only
    // the start of a later session does.
    void DiscardSaves() { discarding_ = true; }
    // Whether a save made now would be kept.
    bool KeepsSaves() const { return !discarding_; }

private:
    bool Write(const SaveCapture& capture, Services& services);
    // The files of the generation this save makes, if it makes one: the loaded save before a
    // catch-up's save, or the save itself when it is the first of a new day.
    static FileSet Generation(const SaveCapture& capture, const PreferenceChanges& changes,
                              const FileSet& save, Services& services);
    void Failed(const FileError& error, Services& services);

    std::optional<SaveCapture> pending_;
    bool writeScheduled_ = false;
    bool failing_ = false;
    bool discarding_ = false;
    FailureListener onFailure_;
};

} // namespace tevik
