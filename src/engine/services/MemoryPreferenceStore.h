#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/services/PreferenceStore.h"

namespace tevik {

// Keeps entries in memory only; the test double, and the model the XML store builds on.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int, float>;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override {}

    const std::map<std::string, Value>& Entries() const { return entries_; }

protected:
    // Called after every change; the XML store marks itself dirty here.
    virtual void Changed() {}
    void Replace(std::map<std::string, Value> entries) {
        entries_ = std::move(entries);
        absentKnown_ = false;
    }

private:
    // True when the key is known to be absent without searching.
    bool KnownAbsent(const std::string& key) const;

    std::map<std::string, Value> entries_;
    // The last key looked for and not found, until anything is added: once a game has ended,
    // every later step asks again for the same missing "Started" key.
    mutable std::string knownAbsent_;
    mutable bool absentKnown_ = false;
};

} // namespace tevik
