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

void SaveQueue::WriteNow(Services& services) {
    if (!pending_) return;
    const SaveCapture capture = std::move(*pending_);
    pending_.reset();
    Write(capture, services);
}

void SaveQueue::Write(const SaveCapture& capture, Services& services) {
    for (const auto& [path, bytes] : capture.files) {
        try {
            services.dataFolder.Replace(path, bytes);
        } catch (const FileError& error) {
            services.log.Line(std::string("save failed: ") + error.what());
            throw;
        }
    }
    for (const PreferenceValue& entry : capture.entries)
        entry.WriteTo(services.preferences);
}

} // namespace tevik
