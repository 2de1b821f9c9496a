#pragma once

#include <string_view>

#include "engine/persistence/nrbf/NrbfObject.h"

namespace tevik {

// A class name that remembers the last class layout found to bear it, so that checking the
// class of many records of one class compares the name once. It knows layouts by their
// address, so it is kept no longer than the graph it checks.
class NrbfClassName {
public:
    explicit NrbfClassName(std::string_view name) : name_(name) {}

    std::string_view Text() const { return name_; }

    // Whether `object` is an instance of the class of this name.
    bool Names(const NrbfObject& object) const {
        if (object.kind != NrbfObject::Kind::Class) return false;
        if (object.layout == layout_) return true;
        if (object.ClassName() != name_) return false;
        layout_ = object.layout;
        return true;
    }

private:
    std::string_view name_;
    mutable const NrbfClassLayout* layout_ = nullptr;
};

} // namespace tevik
