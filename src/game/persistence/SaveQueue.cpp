#include "game/persistence/SaveQueue.h"

#include "engine/runtime/Runtime.h"

namespace tevik {
namespace {

constexpr const char* assetName = "SaveQueue";

} // namespace

std::shared_ptr<SaveQueue> SaveQueue::Of(Runtime& engine) {
    auto slot = engine.AssetSlot(assetName, typeid(SaveQueue),
                                 [] { return std::make_shared<SaveQueue>(); });
    return std::static_pointer_cast<SaveQueue>(slot);
}

void SaveQueue::Submit(Runtime& engine, SaveCapture capture) {
    pending_ = std::move(capture);
    if (writeScheduled_) return;
    writeScheduled_ = true;
    engine.AtEndOfFrame([queue = shared_from_this(), &services = engine.Platform()] {
        queue->writeScheduled_ = false;
        queue->WriteNow(services);
    });
}

bool SaveQueue::WriteNow(Services& services) {
    if (!pending_) return true;
    const SaveCapture capture = std::move(*pending_);
    pending_.reset();
    return Write(capture, services);
}

// The entries reach the store only once the commit holding them is on disk, so a store that
// flushes later on its own can never write the new entries beside the old files.
bool SaveQueue::Write(const SaveCapture& capture, Services& services) {
    PreferenceEntries changes;
    for (const PreferenceValue& entry : capture.entries)
        changes[std::string(entry.key)] = entry.value;
    FileSet files = capture.files;
    if (auto preferenceFile = services.preferences.FileWith(changes))
        files.push_back(std::move(*preferenceFile));
    try {
        services.dataFolder.Commit(files);
    } catch (const FileError& error) {
        Failed(error, services);
        return false;
    }
    for (const PreferenceValue& entry : capture.entries)
        entry.WriteTo(services.preferences);
    services.preferences.MarkWritten();
    failing_ = false;
    return true;
}

void SaveQueue::Failed(const FileError& error, Services& services) {
    services.log.Line(std::string("save failed: ") + error.what());
    if (std::exchange(failing_, true) || !onFailure_) return;
    onFailure_(error);
}

} // namespace tevik
