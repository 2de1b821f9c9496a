#include "game/persistence/DateTimeCodec.h"

#include "engine/persistence/nrbf/NrbfDateTime.h"
#include "engine/persistence/nrbf/NrbfGraph.h"
#include "engine/persistence/nrbf/NrbfGraphWriter.h"
#include "engine/persistence/nrbf/NrbfObjectReader.h"
#include "engine/persistence/nrbf/NrbfTypeError.h"

#include <algorithm>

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

// The general writer's stream for a boxed date-time.
std::vector<std::uint8_t> WriteBoxed(DateTime time) {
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

// Every timestamp file is the same 78 bytes but for its two members, the last 16 bytes before
// the closing record: ticks, then date-data, little-endian. So the stream is written once, and a
// file is written and read by setting and taking those bytes. A file that differs anywhere else
// goes through the general reader, with all its checks.
class BoxedImage {
public:
    BoxedImage() : bytes_(WriteBoxed(DateTime())), ticksAt_(bytes_.size() - 17) {}

    std::vector<std::uint8_t> With(DateTime time) const {
        std::vector<std::uint8_t> bytes = bytes_;
        Put(bytes, ticksAt_, static_cast<std::uint64_t>(time.Ticks()));
        Put(bytes, ticksAt_ + 8, NrbfDateTime::ToDateData(time));
        return bytes;
    }

    // True when the file is this stream with other members; `dateData` is then the second.
    bool Holds(std::span<const std::uint8_t> file, std::uint64_t& dateData) const {
        if (file.size() != bytes_.size()) return false;
        const std::size_t valuesEnd = ticksAt_ + 16;
        if (!std::equal(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(ticksAt_),
                        file.begin()) ||
            !std::equal(bytes_.begin() + static_cast<std::ptrdiff_t>(valuesEnd), bytes_.end(),
                        file.begin() + static_cast<std::ptrdiff_t>(valuesEnd)))
            return false;
        dateData = 0;
        for (std::size_t i = 8; i-- > 0;)
            dateData = dateData << 8 | file[ticksAt_ + 8 + i];
        return true;
    }

private:
    static void Put(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value) {
        for (std::size_t i = 0; i < 8; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }

    std::vector<std::uint8_t> bytes_;
    std::size_t ticksAt_;
};

const BoxedImage& Image() {
    static const BoxedImage image;
    return image;
}

} // namespace

std::vector<std::uint8_t> DateTimeCodec::Encode(DateTime time) {
    return Image().With(time);
}

DateTime DateTimeCodec::Decode(std::span<const std::uint8_t> bytes) {
    if (std::uint64_t dateData = 0; Image().Holds(bytes, dateData)) {
        DateTime time;
        if (!NrbfDateTime::FromDateData(dateData, time))
            throw NrbfError("the date-time's tick count is past the last representable date");
        return time;
    }
    const NrbfGraph graph = NrbfGraph::Parse(bytes);
    const NrbfObject& root = graph.Root();
    if (root.kind != NrbfObject::Kind::Class || root.ClassName() != dateTimeClass) {
        throw NrbfTypeError("the date-time file should hold a System.DateTime but holds " + NrbfGraph::Describe(root));
    }
    return ReadBoxed(NrbfObjectReader(graph, root));
}

} // namespace tevik
