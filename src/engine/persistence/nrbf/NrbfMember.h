#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/persistence/nrbf/NrbfObject.h"

namespace tevik {

// A class member asked for by name that remembers where it stood in the class layout it was
// last looked up in, so that reading it from many records of one class finds it by name once.
// It knows layouts by their address, so it is kept no longer than the graph it reads.
class NrbfMember {
public:
    // Implicit, so that a plain name serves wherever a member is asked for.
    NrbfMember(const char* name) : name_(name) {}
    NrbfMember(std::string_view name) : name_(name) {}

    std::string_view Name() const { return name_; }

    // The member's value in `object`, or null when the object's class has no such member.
    const NrbfValue* In(const NrbfObject& object) const {
        if (object.layout != layout_) {
            layout_ = object.layout;
            position_ = layout_ ? layout_->IndexOf(name_) : std::nullopt;
        }
        return position_ ? &object.values[*position_] : nullptr;
    }

private:
    std::string_view name_;
    mutable const NrbfClassLayout* layout_ = nullptr;
    mutable std::optional<std::size_t> position_;
};

} // namespace tevik
