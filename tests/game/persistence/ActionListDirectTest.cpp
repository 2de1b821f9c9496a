// The list's direct reader and writer held to the general ones: the writer's bytes are the
// general graph writer's for the same list, and the reader reads every file, damaged ones
// included, exactly as the general reader does, or leaves it to it.
#include <gtest/gtest.h>

#include "engine/persistence/nrbf/CorpusFiles.h"
#include "engine/persistence/nrbf/NrbfDateTime.h"
#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/persistence/nrbf/NrbfGraphWriter.h"
#include "game/persistence/ActionListCodec.h"
#include "game/persistence/ActionListDirectReader.h"

using namespace tevik;

namespace {

constexpr std::int64_t someTicks = 637'500'000'000'000'000;

ActionRecordData Record(std::int32_t action, std::optional<std::string> text, std::optional<std::string> name) {
    return {action, std::move(text), std::move(name), DateTime(someTicks + action, DateTimeKind::Local), action % 2 == 0};
}

// The list built as an object graph and written by the general writer, the reference for the
// ids and order BinaryFormatter gives it.
std::vector<std::uint8_t> GraphWritten(const std::vector<ActionRecordData>& actions, ActionListLayout layout,
                                       const std::string& library) {
    using T = NrbfTypeRef;
    const T int32 = T::Primitive(NrbfPrimitiveType::Int32);
    NrbfOutGraph graph;
    const std::size_t listShape = graph.AddShape({ActionListCodec::ListTypeName(library), "",
                                                  {"_items", "_size", "_version"},
                                                  {T::Class("ActionHolder[]", library), int32, int32}});
    const std::size_t holderShape = graph.AddShape(
        {"ActionHolder", library,
         {"actualAction", "finishTimeString", "actionDisplayName", "finishTime", "AddictionAction"},
         {T::Class("Actions", library), T::String(), T::String(), T::Primitive(NrbfPrimitiveType::DateTime),
          T::Primitive(NrbfPrimitiveType::Boolean)}});
    const std::size_t kindShape = graph.AddShape({"Actions", library, {"value__"}, {int32}});
    const auto text = [](const std::optional<std::string>& value) -> NrbfOutValue {
        if (value) return *value;
        return NrbfNull{};
    };
    const NrbfHandle list = graph.AddClass(listShape);
    const NrbfHandle items = graph.AddArray(T::Class("ActionHolder", library));
    for (const ActionRecordData& action : actions) {
        const NrbfHandle holder = graph.AddClass(holderShape);
        const NrbfHandle kind = graph.AddValue(kindShape);
        graph.Add(kind, NrbfPrimitive::Int32(action.actualAction));
        graph.Add(holder, kind);
        graph.Add(holder, text(action.finishTimeString));
        graph.Add(holder, text(action.actionDisplayName));
        graph.Add(holder, NrbfPrimitive::DateTime(NrbfDateTime::ToDateData(action.finishTime)));
        graph.Add(holder, NrbfPrimitive::Boolean(action.AddictionAction));
        graph.Add(items, holder);
    }
    for (auto slot = static_cast<std::int32_t>(actions.size()); slot < layout.capacity; ++slot) graph.Add(items, NrbfNull{});
    graph.Add(list, items);
    graph.Add(list, NrbfPrimitive::Int32(static_cast<std::int32_t>(actions.size())));
    graph.Add(list, NrbfPrimitive::Int32(layout.version));
    return NrbfGraphWriter::Write(graph, list);
}

// Texts met again right after themselves, after a null, in the other member, several records
// later; empty texts and texts of every length around a word.
std::vector<ActionRecordData> SharedTexts() {
    return {Record(1, "same", "same"),        Record(2, "same", std::nullopt),     Record(3, std::nullopt, "same"),
            Record(4, "other", "same"),       Record(5, "", ""),                   Record(6, "seven77", "eight888"),
            Record(7, "nine99999", "other"),  Record(8, "eight888", "seven77"),    Record(9, "\u015f\U0001F634", "")};
}

std::vector<ActionRecordData> Many(int count) {
    std::vector<ActionRecordData> records;
    for (int i = 0; i < count; ++i)
        records.push_back(Record(i, "finish " + std::to_string(i % 11), i % 3 ? "Sohbet" : "Uyku"));
    return records;
}

TEST(ActionListDirectWriterTest, WritesTheGeneralWritersBytes) {
    const std::vector<std::vector<ActionRecordData>> lists = {{}, {Record(1, std::nullopt, std::nullopt)}, SharedTexts(),
                                                              Many(40)};
    const std::string libraries[] = {std::string(ActionListCodec::DefaultLibrary), "Tevik.Scripts, Version=3.0.0.0", ""};
    for (const auto& actions : lists) {
        const auto count = static_cast<std::int32_t>(actions.size());
        const ActionListLayout layouts[] = {ActionListLayout::AfterAppends(actions.size()),
                                            {count, 3},
                                            {count + 1, 0},
                                            {count + 255, 7},
                                            {count + 300, -2},
                                            {0, count}};
        for (const std::string& library : libraries) {
            for (const ActionListLayout& layout : layouts) {
                EXPECT_EQ(ActionListCodec::Encode(actions, layout, library), GraphWritten(actions, layout, library))
                    << actions.size() << " records, library '" << library << "', capacity " << layout.capacity;
            }
        }
    }
}

// What a decoding came to: the records and layout, or the error's text and offset.
struct Outcome {
    std::vector<ActionRecordData> records;
    std::int32_t capacity = 0;
    std::int32_t version = 0;
    std::string error;
    std::optional<std::size_t> offset;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <typename Decoder>
Outcome Decoded(std::span<const std::uint8_t> bytes, Decoder decode) {
    Outcome outcome;
    try {
        ActionListLayout layout;
        outcome.records = decode(bytes, &layout);
        outcome.capacity = layout.capacity;
        outcome.version = layout.version;
    } catch (const NrbfError& error) {
        outcome.error = error.what();
        outcome.offset = error.Offset();
    }
    return outcome;
}

// Decode agrees with the general reader on the file and on every change of one byte of it and
// every cut of its end.
void ExpectReadAlike(const std::vector<std::uint8_t>& file, const std::string& name) {
    const auto agree = [&](std::span<const std::uint8_t> bytes, const std::string& change) {
        const Outcome general = Decoded(bytes, ActionListCodec::DecodeGraph);
        EXPECT_EQ(Decoded(bytes, ActionListCodec::Decode), general) << name << ": " << change << ": " << general.error;
    };
    agree(file, "as it is");
    for (std::size_t at = 0; at < file.size(); ++at) {
        for (const std::uint8_t change : {0x01, 0x02, 0x80, 0xFF}) {
            std::vector<std::uint8_t> changed = file;
            changed[at] ^= change;
            agree(changed, "byte " + std::to_string(at) + " ^ " + std::to_string(change));
        }
        agree(std::span(file).first(at), "cut at " + std::to_string(at));
    }
}

TEST(ActionListDirectReaderTest, ReadsEveryCorpusListAndEveryDamagedOneAsTheGeneralReaderDoes) {
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("list")) ExpectReadAlike(CorpusFile(name), name);
    }
}

TEST(ActionListDirectReaderTest, ReadsOurOwnFilesAsTheGeneralReaderDoes) {
    ExpectReadAlike(ActionListCodec::Encode(SharedTexts(), {12, 40}), "shared texts");
    ExpectReadAlike(ActionListCodec::Encode(Many(3), {300, 3}), "a long null run");
}

// The speed of a load rests on this: the files BinaryFormatter and we write are read directly.
TEST(ActionListDirectReaderTest, TakesTheFilesOfTheGamesLibrary) {
    const std::vector<std::uint8_t> files[] = {CorpusFile("list-36.bin"), CorpusFile("list-empty.bin"),
                                               CorpusFile("list-7-shared-strings.bin"),
                                               ActionListCodec::Encode(SharedTexts(), {300, 1})};
    for (const auto& file : files) {
        std::vector<ActionRecordData> records;
        ActionListLayout layout;
        EXPECT_TRUE(ActionListDirectReader::Read(file, records, layout)) << file.size() << " bytes";
    }
}

} // namespace
