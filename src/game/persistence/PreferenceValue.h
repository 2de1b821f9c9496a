#pragma once

#include "engine/services/PreferenceStore.h"

#include <string>
#include <string_view>
#include <variant>

namespace tevik {

// One entry bound for the preference store: its key and the integer or float it holds.
struct PreferenceValue {
    std::string_view key;
    std::variant<int, float> value;

    // Sets the entry in the store with the kind it holds.
    void WriteTo(PreferenceStore& store) const {
        const std::string name(key);
        if (const int* number = std::get_if<int>(&value)) {
            store.SetInt(name, *number);
        } else {
            store.SetFloat(name, std::get<float>(value));
        }
    }

    friend bool operator==(const PreferenceValue&, const PreferenceValue&) = default;
};

} // namespace tevik
