#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/persistence/nrbf/NrbfGraph.h"
#include "engine/time/DateTime.h"

namespace tevik {

// Typed access to the members of one decoded class instance. Every getter checks that the
// member is there and of the kind asked for, and throws NrbfTypeError naming the class, the
// member and what was found otherwise, so mapping code reads as a plain list of fields.
class NrbfObjectReader {
public:
    NrbfObjectReader(const NrbfGraph& graph, const NrbfObject& object) : graph_(graph), object_(object) {}

    bool Has(std::string_view member) const { return object_.Member(member) != nullptr; }
    bool Boolean(std::string_view member) const;
    std::int32_t Int32(std::string_view member) const;
    std::int64_t Int64(std::string_view member) const;
    std::uint64_t UInt64(std::string_view member) const;
    // A DateTime primitive; a tick count past the last date is a decoding error.
    DateTime DateTimeValue(std::string_view member) const;
    // A string member, or nothing when the member is null.
    std::optional<std::string> OptionalString(std::string_view member) const;
    // A member that refers to an object (class instance or array).
    const NrbfObject& Object(std::string_view member) const;

private:
    const NrbfValue& Value(std::string_view member) const;
    const NrbfPrimitive& Primitive(std::string_view member, NrbfPrimitiveType type, const char* typeName) const;
    [[noreturn]] void Mismatch(std::string_view member, const char* expected, const NrbfGraph::Resolved& found) const;

    const NrbfGraph& graph_;
    const NrbfObject& object_;
};

} // namespace tevik
