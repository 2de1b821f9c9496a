#include "engine/persistence/nrbf/NrbfGraph.h"

#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/persistence/nrbf/NrbfReader.h"
#include "engine/services/QuotedExcerpt.h"

namespace tevik {

NrbfGraph::NrbfGraph(NrbfStream stream) : stream_(std::move(stream)) {
    // Library names by layout, found once for all the records of a class.
    layoutLibraries_.reserve(stream_.layouts.size());
    for (const NrbfClassLayout& layout : stream_.layouts) {
        layoutLibraries_.push_back(layout.libraryId ? LibraryName(*layout.libraryId) : std::string_view());
    }
    objects_.reserve(stream_.records.size());
    for (const NrbfRecord& record : stream_.records) Index(record, objects_.emplace_back());
}

NrbfGraph NrbfGraph::Parse(std::span<const std::uint8_t> bytes, const NrbfLimits& limits) {
    return NrbfGraph(NrbfReader::Read(bytes, limits));
}

// Fills in the view of one record; library records leave it empty.
void NrbfGraph::Index(const NrbfRecord& record, NrbfObject& object) const {
    if (const auto* instance = std::get_if<NrbfClassRecord>(&record)) {
        object.kind = NrbfObject::Kind::Class;
        object.id = instance->objectId;
        object.layout = &stream_.layouts[instance->layout];
        object.libraryName = layoutLibraries_[instance->layout];
        object.values = Values(instance->first, instance->count);
    } else if (const auto* array = std::get_if<NrbfArrayRecord>(&record)) {
        object.kind = NrbfObject::Kind::Array;
        object.id = array->objectId;
        object.elementType = &stream_.elementTypes[array->elementType];
        object.values = Values(array->first, array->count);
    } else if (const auto* string = std::get_if<NrbfStringRecord>(&record)) {
        object.kind = NrbfObject::Kind::String;
        object.id = string->objectId;
        object.text = stream_.Text(string->text);
    }
}

std::span<const NrbfValue> NrbfGraph::Values(std::size_t first, std::size_t count) const {
    return std::span<const NrbfValue>(stream_.values).subspan(first, count);
}

// A stream that was read has every library its classes name; a stream built by hand may not.
std::string_view NrbfGraph::LibraryName(std::int32_t libraryId) const {
    const auto position = stream_.libraryIds.Find(libraryId);
    if (!position) throw NrbfError("library " + std::to_string(libraryId) + " is not in the stream");
    return stream_.Text(std::get<NrbfLibraryRecord>(stream_.records[*position]).name);
}

// The reader has checked that the root is there.
const NrbfObject& NrbfGraph::Root() const { return *Find(stream_.header.rootId); }

std::string NrbfGraph::Describe(const NrbfObject& object) {
    switch (object.kind) {
    case NrbfObject::Kind::String: return "a string";
    case NrbfObject::Kind::Array: return "an array";
    case NrbfObject::Kind::Class: break;
    }
    return "class '" + Excerpt(object.ClassName()) + "'";
}

} // namespace tevik
