#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/persistence/nrbf/NrbfDateTime.h"
#include "engine/persistence/nrbf/NrbfGraph.h"
#include "engine/persistence/nrbf/NrbfMember.h"
#include "engine/time/DateTime.h"

namespace tevik {

// Typed access to the members of one decoded class instance. Every getter checks that the
// member is there and of the kind asked for, and throws NrbfTypeError naming the class, the
// member and what was found otherwise, so mapping code reads as a plain list of fields. Members
// are named by plain names or, where many records of a class are read, by NrbfMember objects
// kept across those records. The getters are inline, as mapping code calls them for every
// member of every record; what they throw is put together out of line.
class NrbfObjectReader {
public:
    NrbfObjectReader(const NrbfGraph& graph, const NrbfObject& object) : graph_(graph), object_(object) {}

    bool Has(const NrbfMember& member) const { return member.In(object_) != nullptr; }
    bool Boolean(const NrbfMember& member) const {
        return Primitive(member, NrbfPrimitiveType::Boolean, "Boolean").AsBoolean();
    }
    std::int32_t Int32(const NrbfMember& member) const {
        return Primitive(member, NrbfPrimitiveType::Int32, "Int32").AsInt32();
    }
    std::int64_t Int64(const NrbfMember& member) const {
        return Primitive(member, NrbfPrimitiveType::Int64, "Int64").AsInt64();
    }
    std::uint64_t UInt64(const NrbfMember& member) const {
        return Primitive(member, NrbfPrimitiveType::UInt64, "UInt64").AsUInt64();
    }

    // A DateTime primitive; a tick count past the last date is a decoding error.
    DateTime DateTimeValue(const NrbfMember& member) const {
        DateTime time;
        if (!NrbfDateTime::FromDateData(Primitive(member, NrbfPrimitiveType::DateTime, "DateTime").bits, time)) {
            PastLastDate(member);
        }
        return time;
    }

    // A string member, or nothing when the member is null.
    std::optional<std::string> OptionalString(const NrbfMember& member) const;

    // The same as a view of the graph's text, for callers that copy it where it is to stay.
    std::optional<std::string_view> OptionalText(const NrbfMember& member) const {
        const NrbfValue& value = Value(member);
        if (std::holds_alternative<NrbfNull>(value)) return std::nullopt;
        const NrbfObject* target = graph_.Target(value);
        if (!target || target->kind != NrbfObject::Kind::String) Mismatch(member, "a string", graph_.Resolve(value));
        return target->text;
    }

    // A member that refers to an object (class instance or array).
    const NrbfObject& Object(const NrbfMember& member) const {
        const NrbfValue& value = Value(member);
        const NrbfObject* target = graph_.Target(value);
        if (!target || target->kind == NrbfObject::Kind::String) Mismatch(member, "an object", graph_.Resolve(value));
        return *target;
    }

private:
    const NrbfValue& Value(const NrbfMember& member) const {
        if (const NrbfValue* value = member.In(object_)) return *value;
        Missing(member);
    }

    // A primitive member is never a reference, so only a mismatch needs the value resolved.
    const NrbfPrimitive& Primitive(const NrbfMember& member, NrbfPrimitiveType type, const char* typeName) const {
        const NrbfValue& value = Value(member);
        const auto* primitive = std::get_if<NrbfPrimitive>(&value);
        if (!primitive || primitive->type != type) Mismatch(member, typeName, graph_.Resolve(value));
        return *primitive;
    }

    [[noreturn]] void Missing(const NrbfMember& member) const;
    [[noreturn]] void Mismatch(const NrbfMember& member, const char* expected, const NrbfGraph::Resolved& found) const;
    [[noreturn]] void PastLastDate(const NrbfMember& member) const;

    const NrbfGraph& graph_;
    const NrbfObject& object_;
};

} // namespace tevik
