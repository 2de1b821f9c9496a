#include "game/persistence/ActionListCodec.h"

#include "engine/persistence/nrbf/NrbfClassName.h"
#include "engine/persistence/nrbf/NrbfGraph.h"
#include "engine/persistence/nrbf/NrbfMember.h"
#include "engine/persistence/nrbf/NrbfObjectReader.h"
#include "engine/persistence/nrbf/NrbfTypeError.h"
#include "game/persistence/ActionListDirectReader.h"
#include "game/persistence/ActionListDirectWriter.h"

namespace tevik {
namespace {

constexpr std::string_view listPrefix = "System.Collections.Generic.List`1[[ActionHolder, ";
constexpr std::string_view listSuffix = "]]";

// The classes and members a holder and its enum are read by, each found by name once per class
// layout in the file rather than once per record.
struct HolderMembers {
    NrbfClassName holderClass{"ActionHolder"};
    NrbfClassName kindClass{"Actions"};
    NrbfMember actualAction{"actualAction"};
    NrbfMember finishTimeString{"finishTimeString"};
    NrbfMember actionDisplayName{"actionDisplayName"};
    NrbfMember finishTime{"finishTime"};
    NrbfMember addictionAction{"AddictionAction"};
    NrbfMember value{"value__"};
};

bool IsActionList(const NrbfObject& object) {
    const std::string_view name = object.ClassName();
    return object.kind == NrbfObject::Kind::Class && name.size() > listPrefix.size() + listSuffix.size() &&
           name.starts_with(listPrefix) && name.ends_with(listSuffix);
}

// Throws the type error for an object that should be of class `name`; `where` names its place.
// Out of line, so that the readers inlining RequireClass take none of it in.
template <typename Where>
[[noreturn, gnu::noinline]] void WrongClass(const NrbfObject& object, std::string_view name, Where where) {
    throw NrbfTypeError(where() + " should be class '" + std::string(name) + "' but is " + NrbfGraph::Describe(object));
}

// Throws the type error for an element of the list that is not an object.
[[noreturn]] void NotAnObject(std::size_t index) {
    throw NrbfTypeError("record " + std::to_string(index) + " of the list is not an object");
}

// `where` names the object's place for the message, and is only called when it is needed.
template <typename Where>
const NrbfObject& RequireClass(const NrbfObject& object, const NrbfClassName& name, Where where) {
    if (!name.Names(object)) WrongClass(object, name.Text(), where);
    return object;
}

// Reads the holder that is record `index` of the list into `record`, its entry in the result.
// Every member read in it is inlined, as the calls cost more than the reads.
[[gnu::flatten]] void ReadHolder(const NrbfGraph& graph, const NrbfObject& object, std::size_t index, const HolderMembers& members,
                ActionRecordData& record) {
    const NrbfObjectReader holder(
        graph, RequireClass(object, members.holderClass, [index] { return "record " + std::to_string(index); }));
    const NrbfObject& kind = RequireClass(holder.Object(members.actualAction), members.kindClass,
                                          [] { return std::string("member 'actualAction'"); });
    record.actualAction = NrbfObjectReader(graph, kind).Int32(members.value);
    record.finishTimeString = holder.OptionalText(members.finishTimeString);
    record.actionDisplayName = holder.OptionalText(members.actionDisplayName);
    record.finishTime = holder.DateTimeValue(members.finishTime);
    record.AddictionAction = holder.Boolean(members.addictionAction);
}

} // namespace

std::vector<std::uint8_t> ActionListCodec::Encode(const std::vector<ActionRecordData>& actions,
                                                  std::string_view library) {
    return Encode(actions, ActionListLayout::AfterAppends(actions.size()), library);
}

std::vector<std::uint8_t> ActionListCodec::Encode(const std::vector<ActionRecordData>& actions,
                                                  ActionListLayout layout, std::string_view library) {
    if (library == DefaultLibrary) return ActionListDirectWriter::Write(actions, layout, ActionListForm::Default());
    return ActionListDirectWriter::Write(actions, layout, ActionListForm(library));
}

std::vector<ActionRecordData> ActionListCodec::Decode(std::span<const std::uint8_t> bytes,
                                                  ActionListLayout* layout) {
    std::vector<ActionRecordData> records;
    ActionListLayout found;
    if (!ActionListDirectReader::Read(bytes, records, found)) return DecodeGraph(bytes, layout);
    if (layout) *layout = found;
    return records;
}

std::vector<ActionRecordData> ActionListCodec::DecodeGraph(std::span<const std::uint8_t> bytes,
                                                       ActionListLayout* layout) {
    const NrbfGraph graph = NrbfGraph::Parse(bytes);
    const NrbfObject& root = graph.Root();
    if (!IsActionList(root)) {
        throw NrbfTypeError("the list file should hold a list of ActionHolder but holds " + NrbfGraph::Describe(root));
    }
    const NrbfObjectReader list(graph, root);
    const NrbfObject& items = list.Object("_items");
    const std::int32_t size = list.Int32("_size");
    if (items.kind != NrbfObject::Kind::Array || size < 0 || static_cast<std::size_t>(size) > items.values.size()) {
        throw NrbfTypeError("the list's _size " + std::to_string(size) + " does not fit its _items, " +
                            NrbfGraph::Describe(items) + " of " + std::to_string(items.values.size()));
    }
    // Made at once as copies of one empty record and filled where they stand: making each one
    // afresh clears it with a slow block store first.
    std::vector<ActionRecordData> actions(static_cast<std::size_t>(size), ActionRecordData{});
    const HolderMembers members;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const NrbfObject* object = graph.Target(items.values[i]);
        if (!object || object->kind == NrbfObject::Kind::String) NotAnObject(i);
        ReadHolder(graph, *object, i, members, actions[i]);
    }
    if (layout) {
        const NrbfMember version("_version");
        *layout = {static_cast<std::int32_t>(items.values.size()), list.Has(version) ? list.Int32(version) : size};
    }
    return actions;
}

std::string ActionListCodec::ListTypeName(std::string_view library) {
    return std::string(listPrefix) + std::string(library) + std::string(listSuffix);
}

} // namespace tevik
