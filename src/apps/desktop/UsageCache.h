#pragma once

#include <functional>
#include <map>
#include <utility>

namespace tevik {

// Keeps costly things made for drawing (textures of text and pictures) while frames keep
// asking for them, and lets go of those no frame has asked for lately. The owner counts
// frames with EndFrame; `release` frees a value that leaves.
template <class Key, class Value> class UsageCache {
public:
    // Keeps values for `keepFrames` frames without use; `release` frees one.
    UsageCache(int keepFrames, std::function<void(Value&)> release)
        : keepFrames_(keepFrames), release_(std::move(release)) {}
    ~UsageCache() { Clear(); }
    UsageCache(const UsageCache&) = delete;
    UsageCache& operator=(const UsageCache&) = delete;

    // The value kept for the key, marked as used this frame, or nullptr.
    Value* Find(const Key& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return nullptr;
        found->second.lastUsed = frame_;
        return &found->second.value;
    }
    // Keeps a value made this frame, freeing any value the key held before.
    Value& Keep(const Key& key, Value value) {
        if (Value* old = Find(key)) release_(*old);
        auto& entry = entries_[key];
        entry = {std::move(value), frame_};
        return entry.value;
    }
    // Ends a frame: values unused for more than keepFrames frames leave.
    void EndFrame() {
        ++frame_;
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (frame_ - entry->second.lastUsed <= keepFrames_) {
                ++entry;
                continue;
            }
            release_(entry->second.value);
            entry = entries_.erase(entry);
        }
    }
    // Frees everything, as when the device that held the values is lost.
    void Clear() {
        for (auto& [key, entry] : entries_)
            release_(entry.value);
        entries_.clear();
    }
    // How many values are kept.
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        Value value;
        long long lastUsed = 0;
    };
    int keepFrames_;
    std::function<void(Value&)> release_;
    std::map<Key, Entry> entries_;
    long long frame_ = 0;
};

} // namespace tevik
