#include "engine/persistence/nrbf/NrbfGraphWriter.h"

namespace tevik {

std::vector<std::uint8_t> NrbfGraphWriter::Write(const NrbfOutGraph& graph, NrbfHandle root) {
    NrbfGraphWriter writer(graph);
    const std::int32_t rootId = writer.IdFor(root);
    writer.out_.Header(rootId);
    while (writer.written_ < writer.pending_.size()) {
        const NrbfHandle next = writer.pending_[writer.written_++];
        writer.WriteObject(next, writer.ids_[next.index]);
    }
    writer.out_.MessageEnd();
    return writer.out_.Take();
}

namespace {

// A rough size for the stream: a record of a save file takes about 32 bytes.
constexpr std::size_t kBytesPerObject = 32;

// How many text values the graph holds, the most the writer can meet.
std::size_t TextCount(const NrbfOutGraph& graph) {
    std::size_t texts = 0;
    for (const NrbfOutGraph::Added& added : graph.AddedValues())
        texts += std::holds_alternative<std::string>(added.value) ? 1 : 0;
    return texts;
}

} // namespace

NrbfGraphWriter::NrbfGraphWriter(const NrbfOutGraph& graph)
    : graph_(graph), ids_(graph.ObjectCount(), 0), strings_(TextCount(graph)),
      values_(graph.AddedValues().size()), valueStart_(graph.ObjectCount() + 1, 0),
      layouts_(graph.ShapeCount()), metadataIds_(graph.ShapeCount(), 0) {
    out_.Reserve(256 + kBytesPerObject * graph.ObjectCount());
    pending_.reserve(graph.ObjectCount());
    // Grouped by a counting sort: count each object's values, then place each after the
    // values of the objects before it, keeping the order they were added in.
    for (const NrbfOutGraph::Added& added : graph.AddedValues())
        ++valueStart_[added.object + 1];
    for (std::size_t i = 1; i < valueStart_.size(); ++i)
        valueStart_[i] += valueStart_[i - 1];
    std::vector<std::size_t> next(valueStart_.begin(), valueStart_.end() - 1);
    for (const NrbfOutGraph::Added& added : graph.AddedValues())
        values_[next[added.object]++] = &added.value;
}

std::span<const NrbfOutValue* const> NrbfGraphWriter::ValuesOf(NrbfHandle handle) const {
    const std::size_t start = valueStart_[handle.index];
    return {values_.data() + start, valueStart_[handle.index + 1] - start};
}

void NrbfGraphWriter::WriteObject(NrbfHandle handle, std::int32_t id) {
    if (graph_.At(handle).isArray) {
        WriteArray(handle, id);
    } else {
        WriteClass(handle, id);
    }
}

void NrbfGraphWriter::WriteClass(NrbfHandle handle, std::int32_t id) {
    const NrbfOutGraph::Object& object = graph_.At(handle);
    const NrbfClassLayout& layout = LayoutFor(object.shape);
    std::int32_t& metadata = metadataIds_[object.shape];
    if (metadata != 0) {
        out_.ClassWithId(id, metadata);
    } else {
        out_.ClassWithMembersAndTypes(id, layout);
        metadata = id;
    }
    for (const NrbfOutValue* value : ValuesOf(handle))
        WriteValue(*value);
}

// Elements in order, each run of nulls collapsed into one null record.
void NrbfGraphWriter::WriteArray(NrbfHandle handle, std::int32_t id) {
    const auto values = ValuesOf(handle);
    out_.Array(id, static_cast<std::int32_t>(values.size()),
               TypeFor(graph_.At(handle).elementType));
    std::int32_t nulls = 0;
    for (const NrbfOutValue* value : values) {
        if (std::holds_alternative<NrbfNull>(*value)) {
            ++nulls;
            continue;
        }
        if (nulls > 0) out_.NullRun(nulls);
        nulls = 0;
        WriteValue(*value);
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
    if (graph_.At(handle).isValue) {
        const std::int32_t id = nextId_++;
        WriteClass(handle, -id);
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
    Remember(false, handle.index, id);
    return id;
}

// Strings are told apart by value: equal texts count as one interned string.
std::int32_t NrbfGraphWriter::LookUpString(const std::string& text, bool& isNew) {
    if (lastWasText_ && lastText_ == text) {
        isNew = false;
        return lastId_;
    }
    const std::int32_t counter = nextId_++;
    std::int32_t& id = strings_.Find(text, isNew);
    if (isNew) id = counter;
    lastText_ = text;
    Remember(true, std::nullopt, id);
    return id;
}

void NrbfGraphWriter::Remember(bool text, std::optional<std::size_t> object, std::int32_t id) {
    lastWasText_ = text;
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
    const auto [entry, isNew] = libraries_.try_emplace(std::string_view(name), nextId_);
    if (isNew) {
        out_.Library(nextId_++, name);
        Remember(false, std::nullopt, 0);
    }
    return entry->second;
}

} // namespace tevik
