#include "engine/persistence/nrbf/NrbfGraphWriter.h"

namespace tevik {

std::vector<std::uint8_t> NrbfGraphWriter::Write(const NrbfOutGraph& graph, NrbfHandle root) {
    NrbfGraphWriter writer(graph);
    const std::int32_t rootId = writer.IdFor(root);
    writer.out_.Header(rootId);
    while (!writer.pending_.empty()) {
        const NrbfHandle next = writer.pending_.front();
        writer.pending_.pop_front();
        writer.WriteObject(next, writer.ids_[next.index]);
    }
    writer.out_.MessageEnd();
    return writer.out_.Take();
}

NrbfGraphWriter::NrbfGraphWriter(const NrbfOutGraph& graph)
    : graph_(graph), ids_(graph.ObjectCount(), 0), layouts_(graph.ShapeCount()),
      metadataIds_(graph.ShapeCount(), 0) {}

void NrbfGraphWriter::WriteObject(NrbfHandle handle, std::int32_t id) {
    const NrbfOutGraph::Object& object = graph_.At(handle);
    if (object.isArray) {
        WriteArray(object, id);
    } else {
        WriteClass(object, id);
    }
}

void NrbfGraphWriter::WriteClass(const NrbfOutGraph::Object& object, std::int32_t id) {
    const NrbfClassLayout& layout = LayoutFor(object.shape);
    std::int32_t& metadata = metadataIds_[object.shape];
    if (metadata != 0) {
        out_.ClassWithId(id, metadata);
    } else {
        out_.ClassWithMembersAndTypes(id, layout);
        metadata = id;
    }
    for (const NrbfOutValue& value : object.values) WriteValue(value);
}

// Elements in order, each run of nulls collapsed into one null record.
void NrbfGraphWriter::WriteArray(const NrbfOutGraph::Object& object, std::int32_t id) {
    out_.Array(id, static_cast<std::int32_t>(object.values.size()), TypeFor(object.elementType));
    std::int32_t nulls = 0;
    for (const NrbfOutValue& value : object.values) {
        if (std::holds_alternative<NrbfNull>(value)) {
            ++nulls;
            continue;
        }
        if (nulls > 0) out_.NullRun(nulls);
        nulls = 0;
        WriteValue(value);
    }
    if (nulls > 0) out_.NullRun(nulls);
}

void NrbfGraphWriter::WriteValue(const NrbfOutValue& value) {
    if (const auto* primitive = std::get_if<NrbfPrimitive>(&value)) {
        out_.Primitive(*primitive);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        WriteString(*text);
    } else if (const auto* handle = std::get_if<NrbfHandle>(&value)) {
        WriteHandle(*handle);
    } else {
        out_.Null();
    }
}

void NrbfGraphWriter::WriteString(const std::string& text) {
    bool isNew = false;
    const std::int32_t id = LookUpString(text, isNew);
    if (isNew) {
        out_.String(id, text);
    } else {
        out_.Reference(id);
    }
}

// A value object is written on the spot under a fresh negative id; any other object is
// referred to, and queued for writing the first time it is met.
void NrbfGraphWriter::WriteHandle(NrbfHandle handle) {
    const NrbfOutGraph::Object& object = graph_.At(handle);
    if (object.isValue) {
        const std::int32_t id = nextId_++;
        WriteClass(object, -id);
        return;
    }
    out_.Reference(IdFor(handle));
}

// Hands out an object's id, queueing the object for writing when it is new.
std::int32_t NrbfGraphWriter::IdFor(NrbfHandle handle) {
    std::int32_t& id = ids_[handle.index];
    if (lastObject_ == handle.index) return id;
    const std::int32_t counter = nextId_++;
    if (id == 0) {
        id = counter;
        pending_.push_back(handle);
    }
    Remember(nullptr, handle.index, id);
    return id;
}

// Strings are told apart by value: equal texts count as one interned string.
std::int32_t NrbfGraphWriter::LookUpString(const std::string& text, bool& isNew) {
    if (lastText_ && *lastText_ == text) {
        isNew = false;
        return lastId_;
    }
    const std::int32_t counter = nextId_++;
    const auto [entry, inserted] = strings_.try_emplace(text, counter);
    isNew = inserted;
    Remember(&entry->first, std::nullopt, entry->second);
    return entry->second;
}

void NrbfGraphWriter::Remember(const std::string* text, std::optional<std::size_t> object, std::int32_t id) {
    lastText_ = text;
    lastObject_ = object;
    lastId_ = id;
}

// The stream layout of a shape, with the libraries it needs handed out (and written) the
// first time the shape is used: the class's own library, then its members' in member order.
const NrbfClassLayout& NrbfGraphWriter::LayoutFor(std::size_t shape) {
    std::optional<NrbfClassLayout>& layout = layouts_[shape];
    if (layout) return *layout;
    const NrbfShape& source = graph_.Shape(shape);
    NrbfClassLayout built;
    built.name = source.name;
    built.memberNames = source.memberNames;
    if (!source.libraryName.empty()) built.libraryId = LibraryFor(source.libraryName);
    for (const NrbfTypeRef& type : source.memberTypes) built.memberTypes.push_back(TypeFor(type));
    layout = std::move(built);
    return *layout;
}

NrbfMemberType NrbfGraphWriter::TypeFor(const NrbfTypeRef& type) {
    NrbfMemberType stated{type.binaryType, type.primitiveType, type.className, 0};
    if (type.binaryType == NrbfBinaryType::Class) stated.libraryId = LibraryFor(type.libraryName);
    return stated;
}

std::int32_t NrbfGraphWriter::LibraryFor(const std::string& name) {
    const auto [entry, isNew] = libraries_.try_emplace(name, nextId_);
    if (isNew) {
        out_.Library(nextId_++, name);
        Remember(nullptr, std::nullopt, 0);
    }
    return entry->second;
}

} // namespace tevik
