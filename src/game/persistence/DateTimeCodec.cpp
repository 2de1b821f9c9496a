#include "game/persistence/DateTimeCodec.h"

#include "engine/persistence/nrbf/NrbfDateTime.h"
#include "engine/persistence/nrbf/NrbfGraph.h"
#include "engine/persistence/nrbf/NrbfGraphWriter.h"
#include "engine/persistence/nrbf/NrbfObjectReader.h"
#include "engine/persistence/nrbf/NrbfTypeError.h"

namespace tevik {
namespace {

constexpr std::string_view dateTimeClass = "System.DateTime";

// "ticks" alone carries no kind, so the kind-bearing "dateData" wins when both are there.
DateTime ReadBoxed(const NrbfObjectReader& boxed) {
    DateTime time;
    bool inRange = false;
    if (boxed.Has("dateData")) {
        inRange = NrbfDateTime::FromDateData(boxed.UInt64("dateData"), time);
    } else if (boxed.Has("ticks")) {
        const std::int64_t ticks = boxed.Int64("ticks");
        inRange = ticks >= 0 && ticks <= DateTime::MaxTicks;
        time = DateTime(ticks);
    } else {
        throw NrbfTypeError("System.DateTime has neither 'ticks' nor 'dateData'");
    }
    if (!inRange) throw NrbfError("the date-time's tick count is past the last representable date");
    return time;
}

} // namespace

std::vector<std::uint8_t> DateTimeCodec::Encode(DateTime time) {
    NrbfOutGraph graph;
    const std::size_t shape = graph.AddShape({std::string(dateTimeClass),
                                              "",
                                              {"ticks", "dateData"},
                                              {NrbfTypeRef::Primitive(NrbfPrimitiveType::Int64),
                                               NrbfTypeRef::Primitive(NrbfPrimitiveType::UInt64)}});
    const NrbfHandle boxed = graph.AddClass(shape);
    graph.Add(boxed, NrbfPrimitive::Int64(time.Ticks()));
    graph.Add(boxed, NrbfPrimitive::UInt64(NrbfDateTime::ToDateData(time)));
    return NrbfGraphWriter::Write(graph, boxed);
}

DateTime DateTimeCodec::Decode(std::span<const std::uint8_t> bytes) {
    const NrbfGraph graph = NrbfGraph::Parse(bytes);
    const NrbfObject& root = graph.Root();
    if (root.kind != NrbfObject::Kind::Class || root.ClassName() != dateTimeClass) {
        throw NrbfTypeError("the date-time file should hold a System.DateTime but holds " + NrbfGraph::Describe(root));
    }
    return ReadBoxed(NrbfObjectReader(graph, root));
}

} // namespace tevik
