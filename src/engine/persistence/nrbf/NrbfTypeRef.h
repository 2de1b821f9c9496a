#pragma once

#include <string>

#include "engine/persistence/nrbf/NrbfBinaryType.h"
#include "engine/persistence/nrbf/NrbfPrimitiveType.h"

namespace tevik {

// A member or element type as a writer states it: like NrbfMemberType, but naming the library
// by its text, since library ids are only handed out while writing.
struct NrbfTypeRef {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;
    std::string className;
    std::string libraryName;

    static NrbfTypeRef Primitive(NrbfPrimitiveType type) { return {NrbfBinaryType::Primitive, type, {}, {}}; }
    static NrbfTypeRef String() { return {NrbfBinaryType::String, NrbfPrimitiveType::None, {}, {}}; }
    static NrbfTypeRef Class(std::string name, std::string library) {
        return {NrbfBinaryType::Class, NrbfPrimitiveType::None, std::move(name), std::move(library)};
    }
};

} // namespace tevik
