#include "engine/persistence/nrbf/NrbfObjectReader.h"

#include "engine/persistence/nrbf/NrbfDateTime.h"
#include "engine/persistence/nrbf/NrbfTypeError.h"

namespace tevik {
namespace {

// Names what a resolved value is, for the message of a mismatch.
std::string Found(const NrbfGraph::Resolved& value) {
    if (std::holds_alternative<NrbfNull>(value)) return "null";
    if (std::holds_alternative<std::string_view>(value)) return "a string";
    if (const auto* object = std::get_if<const NrbfObject*>(&value)) return NrbfGraph::Describe(**object);
    return "primitive type " + std::to_string(static_cast<int>(std::get<const NrbfPrimitive*>(value)->type));
}

} // namespace

bool NrbfObjectReader::Boolean(const NrbfMember& member) const {
    return Primitive(member, NrbfPrimitiveType::Boolean, "Boolean").AsBoolean();
}

std::int32_t NrbfObjectReader::Int32(const NrbfMember& member) const {
    return Primitive(member, NrbfPrimitiveType::Int32, "Int32").AsInt32();
}

std::int64_t NrbfObjectReader::Int64(const NrbfMember& member) const {
    return Primitive(member, NrbfPrimitiveType::Int64, "Int64").AsInt64();
}

std::uint64_t NrbfObjectReader::UInt64(const NrbfMember& member) const {
    return Primitive(member, NrbfPrimitiveType::UInt64, "UInt64").AsUInt64();
}

DateTime NrbfObjectReader::DateTimeValue(const NrbfMember& member) const {
    DateTime time;
    if (!NrbfDateTime::FromDateData(Primitive(member, NrbfPrimitiveType::DateTime, "DateTime").bits, time)) {
        throw NrbfError("member '" + std::string(member.Name()) + "' of " + NrbfGraph::Describe(object_) +
                        " is past the last representable date");
    }
    return time;
}

std::optional<std::string> NrbfObjectReader::OptionalString(const NrbfMember& member) const {
    const std::optional<std::string_view> text = OptionalText(member);
    if (!text) return std::nullopt;
    return std::string(*text);
}

std::optional<std::string_view> NrbfObjectReader::OptionalText(const NrbfMember& member) const {
    const NrbfGraph::Resolved value = graph_.Resolve(Value(member));
    if (std::holds_alternative<NrbfNull>(value)) return std::nullopt;
    if (const auto* text = std::get_if<std::string_view>(&value)) return *text;
    Mismatch(member, "a string", value);
}

const NrbfObject& NrbfObjectReader::Object(const NrbfMember& member) const {
    const NrbfGraph::Resolved value = graph_.Resolve(Value(member));
    if (const auto* object = std::get_if<const NrbfObject*>(&value)) return **object;
    Mismatch(member, "an object", value);
}

// A primitive member is never a reference, so only a mismatch needs the value resolved.
const NrbfPrimitive& NrbfObjectReader::Primitive(const NrbfMember& member, NrbfPrimitiveType type,
                                                 const char* typeName) const {
    const NrbfValue& value = Value(member);
    const auto* primitive = std::get_if<NrbfPrimitive>(&value);
    if (!primitive || primitive->type != type) Mismatch(member, typeName, graph_.Resolve(value));
    return *primitive;
}

void NrbfObjectReader::Missing(const NrbfMember& member) const {
    throw NrbfTypeError(NrbfGraph::Describe(object_) + " has no member '" + std::string(member.Name()) + "'");
}

void NrbfObjectReader::Mismatch(const NrbfMember& member, const char* expected,
                                const NrbfGraph::Resolved& found) const {
    throw NrbfTypeError("member '" + std::string(member.Name()) + "' of " + NrbfGraph::Describe(object_) + " should be " +
                        expected + " but is " + Found(found));
}

} // namespace tevik
