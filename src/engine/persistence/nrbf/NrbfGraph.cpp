#include "engine/persistence/nrbf/NrbfGraph.h"

#include "engine/persistence/nrbf/NrbfReader.h"

namespace tevik {

NrbfGraph::NrbfGraph(NrbfStream stream) : stream_(std::move(stream)) {
    objects_.reserve(stream_.records.size());
    // Libraries first, so class records can name theirs whatever the record order.
    for (const NrbfRecord& record : stream_.records) {
        if (const auto* library = std::get_if<NrbfLibraryRecord>(&record)) {
            libraries_.emplace(library->libraryId, library->name);
        }
    }
    for (const NrbfRecord& record : stream_.records) Index(record);
}

NrbfGraph NrbfGraph::Parse(std::span<const std::uint8_t> bytes, const NrbfLimits& limits) {
    return NrbfGraph(NrbfReader::Read(bytes, limits));
}

void NrbfGraph::Index(const NrbfRecord& record) {
    NrbfObject object;
    if (const auto* instance = std::get_if<NrbfClassRecord>(&record)) {
        object.kind = NrbfObject::Kind::Class;
        object.id = instance->objectId;
        object.layout = &stream_.layouts[instance->layout];
        if (object.layout->libraryId) object.libraryName = libraries_.at(*object.layout->libraryId);
        object.values = instance->members;
    } else if (const auto* array = std::get_if<NrbfArrayRecord>(&record)) {
        object.kind = NrbfObject::Kind::Array;
        object.id = array->objectId;
        object.elementType = &array->elementType;
        object.values = array->elements;
    } else if (const auto* string = std::get_if<NrbfStringRecord>(&record)) {
        object.kind = NrbfObject::Kind::String;
        object.id = string->objectId;
        object.text = string->text;
    } else {
        return;
    }
    objects_.emplace(object.id, object);
}

const NrbfObject& NrbfGraph::Root() const { return objects_.at(stream_.header.rootId); }

const NrbfObject* NrbfGraph::Find(std::int32_t id) const {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : &found->second;
}

NrbfGraph::Resolved NrbfGraph::Resolve(const NrbfValue& value) const {
    if (const auto* primitive = std::get_if<NrbfPrimitive>(&value)) return primitive;
    if (std::holds_alternative<NrbfNull>(value)) return NrbfNull{};
    // The reader has checked every reference, so the target is there.
    const NrbfObject& target = objects_.at(std::get<NrbfReference>(value).id);
    if (target.kind == NrbfObject::Kind::String) return target.text;
    return &target;
}

std::string NrbfGraph::Describe(const NrbfObject& object) {
    switch (object.kind) {
    case NrbfObject::Kind::String: return "a string";
    case NrbfObject::Kind::Array: return "an array";
    case NrbfObject::Kind::Class: break;
    }
    return "class '" + std::string(object.ClassName()) + "'";
}

} // namespace tevik
