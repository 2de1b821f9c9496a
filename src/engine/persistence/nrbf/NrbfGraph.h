#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/persistence/nrbf/NrbfLimits.h"
#include "engine/persistence/nrbf/NrbfObject.h"
#include "engine/persistence/nrbf/NrbfStream.h"

namespace tevik {

// The decoded object graph of a stream: objects by id, each with its class and library name
// and its members by name. Values resolve to what a caller wants to look at: nothing, a
// primitive, a string, or another object.
class NrbfGraph {
public:
    // What a value is once its reference, if any, has been followed.
    using Resolved = std::variant<NrbfNull, const NrbfPrimitive*, std::string_view, const NrbfObject*>;

    explicit NrbfGraph(NrbfStream stream);
    // Reads and indexes a stream in one step; throws NrbfError as NrbfReader does.
    static NrbfGraph Parse(std::span<const std::uint8_t> bytes, const NrbfLimits& limits = {});

    NrbfGraph(NrbfGraph&&) = default;
    NrbfGraph& operator=(NrbfGraph&&) = default;
    NrbfGraph(const NrbfGraph&) = delete;
    NrbfGraph& operator=(const NrbfGraph&) = delete;

    const NrbfObject& Root() const;

    // The object with this id, or null when the stream has none.
    const NrbfObject* Find(std::int32_t id) const {
        const auto position = stream_.objectIds.Find(id);
        return position ? &objects_[*position] : nullptr;
    }

    // The object a value refers to, or null when the value is a null or a primitive. The
    // reader has checked every reference, so a reference always has its target.
    const NrbfObject* Target(const NrbfValue& value) const {
        const auto* reference = std::get_if<NrbfReference>(&value);
        return reference ? Find(reference->id) : nullptr;
    }

    // A value with its reference, if any, followed to what it stands for.
    Resolved Resolve(const NrbfValue& value) const {
        if (const auto* primitive = std::get_if<NrbfPrimitive>(&value)) return primitive;
        const NrbfObject* target = Target(value);
        if (!target) return NrbfNull{};
        if (target->kind == NrbfObject::Kind::String) return target->text;
        return target;
    }
    // A short phrase naming an object for error messages, such as "class 'System.DateTime'".
    static std::string Describe(const NrbfObject& object);

    const NrbfStream& Stream() const { return stream_; }

private:
    void Index(const NrbfRecord& record, NrbfObject& object) const;
    std::span<const NrbfValue> Values(std::size_t first, std::size_t count) const;
    std::string_view LibraryName(std::int32_t libraryId) const;

    NrbfStream stream_;
    // The library name of each class layout, empty for the platform's own classes.
    std::vector<std::string_view> layoutLibraries_;
    // One entry per record, at the record's position; library records leave theirs empty.
    std::vector<NrbfObject> objects_;
};

} // namespace tevik
