#pragma once

#include <string>
#include <unordered_map>
#include <variant>

#include "engine/services/PreferenceStore.h"

namespace tevik {

// Preferences in a hash table, never written anywhere. A balance run saves all 168 entries at
// every step; the ordered store the tests use spends a fifth of such a run comparing keys.
// Same answers as MemoryPreferenceStore: a value of the other type reads as the default.
class HashedPreferenceStore final : public PreferenceStore {
public:
    int GetInt(const std::string& key, int defaultValue = 0) const override {
        return Get<int>(key, defaultValue);
    }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override {
        return Get<float>(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { entries_[key] = value; }
    void SetFloat(const std::string& key, float value) override { entries_[key] = value; }
    bool HasKey(const std::string& key) const override { return entries_.contains(key); }
    void DeleteKey(const std::string& key) override { entries_.erase(key); }
    void DeleteAll() override { entries_.clear(); }
    void Flush() override {}

private:
    template <class T> T Get(const std::string& key, T defaultValue) const {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return defaultValue;
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    std::unordered_map<std::string, std::variant<int, float>> entries_;
};

} // namespace tevik
