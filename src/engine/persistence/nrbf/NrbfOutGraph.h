#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/persistence/nrbf/NrbfShape.h"
#include "engine/persistence/nrbf/NrbfValue.h"

namespace tevik {

// Refers to an object added to an NrbfOutGraph.
struct NrbfHandle {
    std::size_t index = 0;
};

// What a member or element to be written holds. Strings are shared by value: equal texts are
// written once and referred to afterwards, as if every string were interned.
using NrbfOutValue = std::variant<NrbfNull, NrbfPrimitive, std::string, NrbfHandle>;

// An object graph to be written: class instances and arrays, each with its values in order.
// Value objects (the platform's structs and enums) are written inline wherever they are used;
// every other object is written once and referred to by id.
class NrbfOutGraph {
public:
    struct Object {
        bool isArray = false;
        bool isValue = false;
        std::size_t shape = 0;
        NrbfTypeRef elementType;
    };
    // A member or element value and the object it was added to. All values live in one list
    // in the order they were added (a graph is built object by object, its arrays element by
    // element in between), which saves a list and its growth for every object.
    struct Added {
        std::size_t object = 0;
        NrbfOutValue value;
    };

    // Registers a class; instances of one shape share their metadata in the stream.
    std::size_t AddShape(NrbfShape shape);
    NrbfHandle AddClass(std::size_t shape);
    // An instance of a value type, written inline with a negative id where it is used.
    NrbfHandle AddValue(std::size_t shape);
    NrbfHandle AddArray(NrbfTypeRef elementType);
    // Appends the next member (in shape order) or element of an object.
    void Add(NrbfHandle object, NrbfOutValue value);

    const NrbfShape& Shape(std::size_t index) const { return shapes_[index]; }
    std::size_t ShapeCount() const { return shapes_.size(); }
    const Object& At(NrbfHandle handle) const { return objects_[handle.index]; }
    std::size_t ObjectCount() const { return objects_.size(); }
    const std::vector<Added>& AddedValues() const { return added_; }

private:
    NrbfHandle AddObject(Object object);

    std::vector<NrbfShape> shapes_;
    std::vector<Object> objects_;
    std::vector<Added> added_;
};

} // namespace tevik
