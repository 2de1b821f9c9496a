#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/persistence/nrbf/NrbfClassLayout.h"
#include "engine/persistence/nrbf/NrbfMemberType.h"
#include "engine/persistence/nrbf/NrbfValue.h"

namespace tevik {

// A view of one decoded object: a class instance, an array or a string. It points into the
// graph it came from and lives no longer than that graph.
struct NrbfObject {
    enum class Kind { Class, Array, String };

    Kind kind = Kind::Class;
    std::int32_t id = 0;
    // Class instances: the class layout and its library's name (empty for platform classes).
    const NrbfClassLayout* layout = nullptr;
    std::string_view libraryName;
    // Arrays: the declared element type.
    const NrbfMemberType* elementType = nullptr;
    // Member values of a class instance in layout order, or the elements of an array.
    std::span<const NrbfValue> values;
    // Strings: the text.
    std::string_view text;

    std::string_view ClassName() const { return layout ? std::string_view(layout->name) : std::string_view(); }

    // The value of a class member by name, or null when the object has no such member.
    const NrbfValue* Member(std::string_view name) const {
        if (!layout) return nullptr;
        const auto index = layout->IndexOf(name);
        return index ? &values[*index] : nullptr;
    }
};

} // namespace tevik
