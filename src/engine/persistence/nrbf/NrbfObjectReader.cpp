/*
 * Copies text members out as strings and turns failed member reads into exceptions whose messages
 * name the member and its object. Missing and Mismatch throw NrbfTypeError, while PastLastDate
 * throws a plain NrbfError.
 */
#include "engine/persistence/nrbf/NrbfObjectReader.h"

#include "engine/persistence/nrbf/NrbfTypeError.h"

namespace tevik {
namespace {

// Names what a resolved value is, for the message of a mismatch.
std::string Found(const NrbfGraph::Resolved& value) {
    if (std::holds_alternative<NrbfNull>(value)) return "null";
    if (std::holds_alternative<std::string_view>(value)) return "a string";
    // Resolve turns string objects into their text, so an object it yields is a class instance or
    // an array.
    if (const auto* object = std::get_if<const NrbfObject*>(&value)) return NrbfGraph::Describe(**object);
    // Only a primitive is left here, so the get cannot throw.
    return "primitive type " + std::to_string(static_cast<int>(std::get<const NrbfPrimitive*>(value)->type));
}

} // namespace

std::optional<std::string> NrbfObjectReader::OptionalString(const NrbfMember& member) const {
    const std::optional<std::string_view> text = OptionalText(member);
    if (!text) return std::nullopt;
    // Copied so that the result does not depend on the storage behind the view.
    return std::string(*text);
}

void NrbfObjectReader::Missing(const NrbfMember& member) const {
    throw NrbfTypeError(NrbfGraph::Describe(object_) + " has no member '" + std::string(member.Name()) + "'");
}

void NrbfObjectReader::Mismatch(const NrbfMember& member, const char* expected,
                                const NrbfGraph::Resolved& found) const {
    throw NrbfTypeError("member '" + std::string(member.Name()) + "' of " + NrbfGraph::Describe(object_) + " should be " +
                        expected + " but is " + Found(found));
}

void NrbfObjectReader::PastLastDate(const NrbfMember& member) const {
    // An NrbfObject keeps no byte position, so this error carries no offset.
    throw NrbfError("member '" + std::string(member.Name()) + "' of " + NrbfGraph::Describe(object_) +
                    " is past the last representable date");
}

} // namespace tevik
