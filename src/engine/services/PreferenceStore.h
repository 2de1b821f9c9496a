#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/services/DataFolder.h"

namespace tevik {

// A key-value store of integers and floats that survives between runs, as on a phone.
// A key holds one type at a time; reading it as the other type gives the default.
// Entries by key, each an int or a float.
using PreferenceChanges = std::map<std::string, std::variant<int, float>>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every change so far durable. The runtime calls it at the end of each frame and on
    // quit, so a burst of changes inside one frame costs one write.
    virtual void Flush() = 0;

    // For a save that writes the store together with its other files as one unit: the file the
    // store is kept in (full path and contents) as it would be with `changes` set over the
    // entries the store holds now. Nothing for a store that is not kept in the data folder.
    virtual std::optional<std::pair<std::string, Bytes>> FileWith(
        const PreferenceChanges& changes) const {
        (void)changes;
        return std::nullopt;
    }
    // Tells the store that a file FileWith gave, with every entry it now holds, is committed,
    // so Flush has nothing to write.
    virtual void MarkWritten() {}
    // Reads the store's file again, after a caller has put another one in its place; changes
    // not yet written are dropped. Nothing for a store not kept in a file.
    virtual void Reload() {}
    // Why the store's file could not be read when the store was made; empty when it could (or
    // there was none). The store then started empty, although a game may be under way.
    virtual std::string LoadProblem() const { return {}; }
};

} // namespace tevik
