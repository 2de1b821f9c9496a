#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/persistence/nrbf/NrbfMemberType.h"

namespace tevik {

// A class's name and typed member list, shared by every record of that class in a stream.
struct NrbfClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<NrbfMemberType> memberTypes;
    // The library the class belongs to; none for the platform's own classes.
    std::optional<std::int32_t> libraryId;

    // The position of a member by name, if the class has it.
    std::optional<std::size_t> IndexOf(std::string_view memberName) const {
        for (std::size_t i = 0; i < memberNames.size(); ++i) {
            if (memberNames[i] == memberName) return i;
        }
        return std::nullopt;
    }

    friend bool operator==(const NrbfClassLayout&, const NrbfClassLayout&) = default;
};

} // namespace tevik
