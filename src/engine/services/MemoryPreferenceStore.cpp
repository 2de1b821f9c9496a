/*
 * Serves integers and floats from one in-memory map and reports real changes through the Changed
 * hook. Writes that would leave an entry bit for bit the same, and deletions that find nothing,
 * return before the hook. HasKey and DeleteKey share a one-key memo of the last failed search,
 * which the setters clear before they write.
 */
#include "engine/services/MemoryPreferenceStore.h"

#include "engine/text/NumberText.h"

#include <cstdint>

namespace tevik {
namespace {

// Same type and same bits: a float that only looks equal (0 and -0) is still a change.
bool SameValue(const MemoryPreferenceStore::Value& a, const MemoryPreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    // The index check above guarantees that b holds the same alternative, so std::get cannot throw
    // here or below.
    if (const int* i = std::get_if<int>(&a)) return *i == std::get<int>(b);
    return FloatBits(std::get<float>(a)) == FloatBits(std::get<float>(b));
}

} // namespace

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return defaultValue;
    // An entry of the other type yields null, so a key holding 2.5f reads as the default here.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
    const auto found = entries_.find(key);
    // Setting 1 over a stored 1.0f is a change: the types differ, so the entry becomes an int.
    if (found != entries_.end() && SameValue(found->second, value)) return;
    absentKnown_ = false;
    entries_[key] = value;
    Changed();
}

void MemoryPreferenceStore::SetFloat(const std::string& key, float value) {
    const auto found = entries_.find(key);
    if (found != entries_.end() && SameValue(found->second, value)) return;
    absentKnown_ = false;
    entries_[key] = value;
    Changed();
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    if (KnownAbsent(key)) return false;
    if (entries_.contains(key)) return true;
    knownAbsent_ = key;
    absentKnown_ = true;
    return false;
}

bool MemoryPreferenceStore::KnownAbsent(const std::string& key) const {
    return absentKnown_ && knownAbsent_ == key;
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    if (KnownAbsent(key)) return;
    // One search: erase by key would look for the range of equal keys, a second walk.
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        knownAbsent_ = key;
        absentKnown_ = true;
        return;
    }
    entries_.erase(found);
    Changed();
    knownAbsent_ = key;
    absentKnown_ = true;
}

void MemoryPreferenceStore::DeleteAll() {
    // The memo may stay, since removing entries cannot make an absent key present.
    if (entries_.empty()) return;
    entries_.clear();
    Changed();
}

} // namespace tevik
