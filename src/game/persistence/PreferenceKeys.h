#pragma once

#include "engine/services/PreferenceStore.h"
#include "game/persistence/PreferenceValue.h"

#include <cstddef>
#include <vector>

namespace tevik {

class NewAnatolianStats;

// The character's state as entries of the preference store: one table of 168 keys, each
// bound to a field of NewAnatolianStats, written and read in table order. An int is stored as
// an integer and a float as a float; a bool is stored as an integer that is 0 when the field
// is true and 1 when it is false, so a missing key, which reads as 0, loads as true. Four
// float fields have a second key further down the table; reading takes the later one.
class PreferenceKeys {
public:
    // Present, with the value 1, while a game is under way; not one of the 168.
    static constexpr const char* Started = "Started";
    static constexpr std::size_t Count = 168;

    // The 168 entries for this state, in table order.
    static std::vector<PreferenceValue> Capture(const NewAnatolianStats& stats);
    // Writes the 168 entries to the store in table order.
    static void Save(const NewAnatolianStats& stats, PreferenceStore& store);
    // Reads the 168 entries in table order into their fields. Fields outside the table keep
    // their values.
    static void Load(NewAnatolianStats& stats, const PreferenceStore& store);
};

} // namespace tevik
