/*
 * Writes captured saves to disk, at most one per end of frame however often one is submitted.
 * Submit parks the capture, WriteNow takes it out, and Write commits the save files, the
 * preference file and a possible new generation together before it touches the live preference
 * store. That order matters because Generation compares the new day with the one still in the
 * store.
 */
#include "game/persistence/SaveQueue.h"

#include "engine/runtime/Runtime.h"
#include "game/persistence/SaveGenerations.h"
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {
namespace {

constexpr const char* assetName = "SaveQueue";

int DayOf(const std::variant<int, float>& steps) {
    const int* count = std::get_if<int>(&steps);
    return count ? *count / NewAnatolianStats::StepsPerDay : 0;
}

} // namespace

// The engine's slot holds the queue as a shared pointer, which Submit needs for shared_from_this.
std::shared_ptr<SaveQueue> SaveQueue::Of(Runtime& engine) {
    auto slot = engine.AssetSlot(assetName, typeid(SaveQueue),
                                 [] { return std::make_shared<SaveQueue>(); });
    return std::static_pointer_cast<SaveQueue>(slot);
}

void SaveQueue::Submit(Runtime& engine, SaveCapture capture) {
    // A later capture replaces one still waiting, so two submits in a frame write only the second.
    pending_ = std::move(capture);
    if (writeScheduled_) return;
    writeScheduled_ = true;
    // The callback shares ownership, so the queue lives until the frame ends. If WriteNow was
    // called earlier, the callback finds nothing pending and does nothing.
    engine.AtEndOfFrame([queue = shared_from_this(), &services = engine.Platform()] {
        // Cleared before writing, so that a Submit made during the write, for instance from the
        // failure handler, schedules a callback of its own.
        queue->writeScheduled_ = false;
        queue->WriteNow(services);
    });
}

bool SaveQueue::WriteNow(Services& services) {
    if (!pending_) return true;
    const SaveCapture capture = std::move(*pending_);
    // The capture is taken out before the attempt, so a failed one is not retried; the next Submit
    // brings newer data.
    pending_.reset();
    return Write(capture, services);
}

// The entries reach the store only once the commit holding them is on disk, so a store that
// flushes later on its own can never write the new entries beside the old files.
bool SaveQueue::Write(const SaveCapture& capture, Services& services) {
    PreferenceChanges changes;
    for (const PreferenceValue& entry : capture.entries)
        changes[std::string(entry.key)] = entry.value;
    FileSet files = capture.files;
    bool addsGeneration = false;
    // Only a save that includes its preference file is whole enough to keep as a generation.
    if (auto preferenceFile = services.preferences.FileWith(changes)) {
        files.push_back(std::move(*preferenceFile));
        // The preference file is already in `files` at this point, so a generation made from them
        // is complete.
        FileSet generation = Generation(capture, changes, files, services);
        addsGeneration = !generation.empty();
        files.insert(files.end(), generation.begin(), generation.end());
    }
    try {
        services.dataFolder.Commit(files);
    } catch (const FileError& error) {
        Failed(error, services);
        return false;
    }
    // Only a save that added a generation can have made one too many.
    if (addsGeneration) {
        try {
            SaveGenerations::Prune(services.dataFolder);
        } catch (const FileError& error) {
            // The new save is already on disk, so a failed cleanup is only logged and the save
            // still counts as done.
            services.log.Line(std::string("an old backup could not be removed: ") + error.what());
        }
    }
    for (const PreferenceValue& entry : capture.entries)
        entry.WriteTo(services.preferences);
    services.preferences.MarkWritten();
    failing_ = false;
    return true;
}

FileSet SaveQueue::Generation(const SaveCapture& capture, const PreferenceChanges& changes,
                              const FileSet& save, Services& services) {
    DataFolder& folder = services.dataFolder;
    if (capture.keepsLoadedSave) {
        try {
            // Reads the files still on disk, so it must run before the commit replaces them. The
            // new save then gets no generation of its own, even on a new day.
            return SaveGenerations::Next(folder, SaveGenerations::Read(folder, folder.PathText()));
        } catch (const FileError& error) {
            services.log.Line(std::string("the loaded save is not kept as a backup: ") +
                              error.what());
            return {};
        }
    }
    // The store still holds the last written counter, so a generation is added only when the day
    // number rises. A missing counter reads as 0, so a first save on day 0 adds none.
    const auto day = changes.find(SaveGenerations::DayKey);
    const bool newDay =
        day != changes.end() &&
        DayOf(day->second) > services.preferences.GetInt(SaveGenerations::DayKey) / NewAnatolianStats::StepsPerDay;
    return newDay ? SaveGenerations::Next(folder, save) : FileSet{};
}

void SaveQueue::Failed(const FileError& error, Services& services) {
    services.log.Line(std::string("save failed: ") + error.what());
    // Only the first failure in a row reaches the handler; later ones are just logged until a
    // successful write clears the flag.
    if (std::exchange(failing_, true) || !onFailure_) return;
    onFailure_(error);
}

} // namespace tevik
