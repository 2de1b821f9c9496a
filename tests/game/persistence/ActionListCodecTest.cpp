/*
 * Holds the action list's codec to its contract from both sides. Record lists go through Encode
 * and Decode and must come back equal, under the default library name and another one. One stream
 * is put together record by record with the low-level writer, to show that Decode follows ids and
 * references rather than one fixed order. A table of streams that hold the wrong thing must each
 * end in an NrbfTypeError with a given text, while a time out of range must end in an NrbfError of
 * another type.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/persistence/nrbf/NrbfGraphWriter.h"
#include "engine/persistence/nrbf/NrbfTypeError.h"
#include "engine/persistence/nrbf/NrbfWriter.h"
#include "game/persistence/ActionListCodec.h"
#include "game/persistence/DateTimeCodec.h"

using namespace tevik;

namespace {

constexpr std::int64_t someTicks = 637'500'000'000'000'000;
const std::string library(ActionListCodec::DefaultLibrary);

ActionRecordData Record(std::int32_t action, std::optional<std::string> text, std::optional<std::string> name,
                        DateTime time, bool addiction) {
    return {action, std::move(text), std::move(name), time, addiction};
}

struct RoundTripCase {
    // Becomes the last part of the gtest name, so it has to be unique in its table and made of
    // letters, digits and underscores.
    const char* name;
    std::vector<ActionRecordData> records;
    // gtest finds this by argument lookup and prints the name for a failing case instead of the
    // raw bytes of the struct.
    friend void PrintTo(const RoundTripCase& list, std::ostream* out) { *out << list.name; }
};

// The two display names alternate, so each is shared by 18 records, while the finish texts "12:0"
// to "12:35" all differ. Times lie one minute apart, and the flag is set on records 0, 3, 6 and so
// on, out of step with the names.
std::vector<ActionRecordData> ThirtySix() {
    std::vector<ActionRecordData> records;
    for (int i = 0; i < 36; ++i) {
        records.push_back(Record(10 + i, "12:" + std::to_string(i), i % 2 ? "Sohbet" : "Uyku",
                                 DateTime(someTicks + i * DateTime::TicksPerMinute, DateTimeKind::Local), i % 3 == 0));
    }
    return records;
}

const RoundTripCase roundTripCases[] = {
    {"Empty", {}},
    {"NullTexts", {Record(12, std::nullopt, std::nullopt, DateTime(someTicks), false)}},
    {"EveryKindAndTheExtremeTimes",
     {Record(0, "", "", DateTime(0, DateTimeKind::Utc), true),
      Record(-1, "a", "a", DateTime(DateTime::MaxTicks, DateTimeKind::Local), false),
      Record(INT32_MAX, "\u015f\U0001F634", "b", DateTime(someTicks, DateTimeKind::Unspecified), true)}},
    {"TextsSharedAcrossMembersAndRecords",
     {Record(1, "same", "same", DateTime(someTicks), false), Record(2, "same", "other", DateTime(someTicks), false),
      Record(3, "other", "same", DateTime(someTicks), false)}},
    {"ThirtySixRecords", ThirtySix()},
};

class ActionListRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ActionListRoundTripTest, ReadsBackEveryMemberOfEveryRecord) {
    EXPECT_EQ(ActionListCodec::Decode(ActionListCodec::Encode(GetParam().records)), GetParam().records);
}

TEST_P(ActionListRoundTripTest, ReadsBackUnderAnotherLibraryName) {
    // Decode is not told the library name, so it has to accept the one it finds in the stream.
    const auto bytes = ActionListCodec::Encode(GetParam().records, "Tevik.Scripts, Version=3.0.0.0");
    EXPECT_EQ(ActionListCodec::Decode(bytes), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(Lists, ActionListRoundTripTest, testing::ValuesIn(roundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ActionListLayoutTest, GrowsLikeAListFilledByAppends) {
    // The capacity starts at 4 with the first append and doubles when it is exceeded: 5 records
    // need 8 slots, and 36 pass through 4, 8, 16 and 32 to reach 64. An empty list has no slots.
    // The version counts the appends, so it equals the record count.
    const std::pair<std::size_t, std::int32_t> capacities[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {36, 64}, {65, 128}};
    for (const auto& [count, capacity] : capacities) {
        EXPECT_EQ(ActionListLayout::AfterAppends(count).capacity, capacity) << count;
        EXPECT_EQ(ActionListLayout::AfterAppends(count).version, static_cast<std::int32_t>(count));
    }
}

// A list written the way other writers may: holders inline in the array, the enum under a
// positive id, a string shared by two members, a kind-3 time, another library name.
TEST(ActionListCodecTest, ReadsAListInTheFormsOfOtherWriters) {
    NrbfWriter out;
    const NrbfMemberType int32{NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}, 0};
    const NrbfMemberType text{NrbfBinaryType::String, NrbfPrimitiveType::None, {}, 0};
    // The header names object 1 as the root, so the list below must carry that id.
    out.Header(1);
    out.Library(2, "Game.Scripts, Version=9.9.9.9");
    // The list's own class is written without a library id, as the final nullopt says. Library 2
    // is named by the types that come from it: the array, the holder and the enum.
    out.ClassWithMembersAndTypes(1, {ActionListCodec::ListTypeName("Game.Scripts, Version=9.9.9.9"),
                                     {"_items", "_size", "_version"},
                                     {{NrbfBinaryType::Class, {}, "ActionHolder[]", 2}, int32, int32},
                                     std::nullopt});
    // A forward reference: the array with id 3 follows once the list's three members are complete.
    out.Reference(3);
    // Two slots of the four in the array are in use, and the version of 5 matches neither number.
    // Decode must take the record count from _size.
    out.Primitive(NrbfPrimitive::Int32(2));
    out.Primitive(NrbfPrimitive::Int32(5));
    // The four slots are filled by one inline holder, a reference to object 7 and a run of two
    // nulls.
    out.Array(3, 4, {NrbfBinaryType::Class, {}, "ActionHolder", 2});
    out.ClassWithMembersAndTypes(4, {"ActionHolder",
                                     {"actualAction", "finishTimeString", "actionDisplayName", "finishTime", "AddictionAction"},
                                     {{NrbfBinaryType::Class, {}, "Actions", 2}, text, text,
                                      {NrbfBinaryType::Primitive, NrbfPrimitiveType::DateTime, {}, 0},
                                      {NrbfBinaryType::Primitive, NrbfPrimitiveType::Boolean, {}, 0}},
                                     2});
    // The enum value stands inline where the holder's first member is due, and its class is
    // described here for the first time. Object 8 reuses this description.
    out.ClassWithMembersAndTypes(5, {"Actions", {"value__"}, {int32}, 2});
    out.Primitive(NrbfPrimitive::Int32(33));
    // The text is written once as object 6. Both the display name of this record and that of the
    // second one refer back to it.
    out.String(6, "shared");
    out.Reference(6);
    // The top two bits hold the kind and the lower 62 the ticks. someTicks is far below 2^62, so
    // the OR leaves the ticks intact. Kind 3 is expected to read back as Local, and kind 1 further
    // down as Utc.
    out.Primitive(NrbfPrimitive::DateTime(static_cast<std::uint64_t>(someTicks) | (3ull << 62)));
    out.Primitive(NrbfPrimitive::Boolean(true));
    // The second holder is also referred to before it is written; its record comes after the array
    // has ended.
    out.Reference(7);
    out.NullRun(2);
    // Object 7 takes its class and member types from object 4, so just its five values follow, in
    // the order declared there. The enum after it does the same with object 5.
    out.ClassWithId(7, 4);
    out.ClassWithId(8, 5);
    out.Primitive(NrbfPrimitive::Int32(10));
    out.Null();
    out.Reference(6);
    out.Primitive(NrbfPrimitive::DateTime(static_cast<std::uint64_t>(someTicks) | (1ull << 62)));
    out.Primitive(NrbfPrimitive::Boolean(false));
    out.MessageEnd();

    EXPECT_EQ(ActionListCodec::Decode(out.Bytes()),
              (std::vector{Record(33, "shared", "shared", DateTime(someTicks, DateTimeKind::Local), true),
                           Record(10, std::nullopt, "shared", DateTime(someTicks, DateTimeKind::Utc), false)}));
}

// Streams that read as streams but hold something other than the game's list.
struct WrongShapeCase {
    const char* name;
    // A function rather than ready bytes, so that a stream is built when its own test runs.
    std::function<std::vector<std::uint8_t>()> bytes;
    // A fragment looked for inside the error text, which may say more before and after it.
    const char* message;
    friend void PrintTo(const WrongShapeCase& shape, std::ostream* out) { *out << shape.name; }
};

// A one-record list whose holder is built by `fill`, for breaking one member at a time.
std::vector<std::uint8_t> ListWith(const std::string& holderClass, std::vector<std::string> members,
                                   std::vector<NrbfTypeRef> types, std::function<void(NrbfOutGraph&, NrbfHandle)> fill,
                                   std::int32_t size = 1) {
    NrbfOutGraph graph;
    const auto int32 = NrbfTypeRef::Primitive(NrbfPrimitiveType::Int32);
    const auto list = graph.AddClass(graph.AddShape({ActionListCodec::ListTypeName(library), "",
                                                     {"_items", "_size", "_version"},
                                                     {NrbfTypeRef::Class("ActionHolder[]", library), int32, int32}}));
    const auto items = graph.AddArray(NrbfTypeRef::Class("ActionHolder", library));
    // The holder's class name comes from the caller while the array still declares ActionHolder,
    // which lets a case put a foreign class in a slot.
    const auto holder = graph.AddClass(graph.AddShape({holderClass, library, std::move(members), std::move(types)}));
    fill(graph, holder);
    graph.Add(items, holder);
    // Values are matched to members by position, so these must follow the order _items, _size,
    // _version. The array has exactly one slot whatever `size` says, so 2 is too large for it.
    graph.Add(list, items);
    graph.Add(list, NrbfPrimitive::Int32(size));
    graph.Add(list, NrbfPrimitive::Int32(1));
    return NrbfGraphWriter::Write(graph, list);
}

std::vector<std::uint8_t> HolderWithoutAddiction() {
    // The holder has a single member, and its Actions value is well formed. Decoding therefore
    // gets past actualAction and stops at finishTimeString.
    return ListWith("ActionHolder", {"actualAction"}, {NrbfTypeRef::Class("Actions", library)},
                    [](NrbfOutGraph& graph, NrbfHandle holder) {
                        const auto kind = graph.AddValue(graph.AddShape(
                            {"Actions", library, {"value__"}, {NrbfTypeRef::Primitive(NrbfPrimitiveType::Int32)}}));
                        graph.Add(kind, NrbfPrimitive::Int32(1));
                        graph.Add(holder, kind);
                    });
}

std::vector<std::uint8_t> OneAnyRecordList(std::int32_t size) {
    // The holder has no members at all, so reading it would give a missing-member error. The cases
    // using this expect the _size error, which means the size has to be checked before the
    // records.
    return ListWith("ActionHolder", {}, {}, [](NrbfOutGraph&, NrbfHandle) {}, size);
}

// Wraps what `write` adds in a header and an end. The root record must be given id 1, the id in
// the header.
std::vector<std::uint8_t> Root(const std::function<void(NrbfWriter&)>& write) {
    NrbfWriter out;
    out.Header(1);
    write(out);
    out.MessageEnd();
    return out.Take();
}

const WrongShapeCase wrongShapeCases[] = {
    {"DateTimeFile", [] { return DateTimeCodec::Encode(DateTime(someTicks)); },
     "should hold a list of ActionHolder but holds class 'System.DateTime'"},
    {"StringRoot", [] { return Root([](NrbfWriter& out) { out.String(1, "list"); }); }, "but holds a string"},
    {"ListOfOtherClass",
     [] {
         return Root([](NrbfWriter& out) {
             // This list class has no members, yet the expected message is about the class name:
             // the class is judged before its members are looked up.
             out.ClassWithMembersAndTypes(1, {"System.Collections.Generic.List`1[[System.String, mscorlib]]", {}, {}, std::nullopt});
         });
     },
     "but holds class 'System.Collections.Generic.List`1[[System.String, mscorlib]]'"},
    {"RecordOfOtherClass", [] { return ListWith("Other", {}, {}, [](NrbfOutGraph&, NrbfHandle) {}); },
     "record 0 should be class 'ActionHolder' but is class 'Other'"},
    {"SizePastItems", [] { return OneAnyRecordList(2); }, "the list's _size 2 does not fit its _items"},
    {"NegativeSize", [] { return OneAnyRecordList(-1); }, "the list's _size -1 does not fit"},
    {"HolderMissingAMember", [] { return HolderWithoutAddiction(); }, "has no member 'finishTimeString'"},
    {"EnumAsString",
     [] {
         // The declared type agrees with the value, so the stream is consistent in itself and the
         // fault is in what the codec expects of the member.
         return ListWith("ActionHolder", {"actualAction"}, {NrbfTypeRef::String()},
                         [](NrbfOutGraph& graph, NrbfHandle holder) { graph.Add(holder, std::string("kt1")); });
     },
     "member 'actualAction' of class 'ActionHolder' should be an object but is a string"},
};

class ActionListWrongShapeTest : public testing::TestWithParam<WrongShapeCase> {};

TEST_P(ActionListWrongShapeTest, IsATypeErrorNamingWhatWasFound) {
    // Caught by hand because the message is checked too. An exception of another type passes this
    // handler and gtest reports it as a failure.
    try {
        ActionListCodec::Decode(GetParam().bytes());
        FAIL() << "decoded";
    } catch (const NrbfTypeError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ActionListWrongShapeTest, testing::ValuesIn(wrongShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ActionListCodecTest, AFinishTimePastTheLastDateIsADecodingError) {
    // Encoding is outside the try block: it must accept the time one tick past the maximum,
    // leaving the range check to Decode.
    const auto bytes = ActionListCodec::Encode({Record(1, "a", "b", DateTime(DateTime::MaxTicks + 1), false)});
    try {
        ActionListCodec::Decode(bytes);
        FAIL() << "decoded";
    } catch (const NrbfTypeError& error) {
        // Handlers are tried in order, so this one comes first to keep a type error from being
        // taken by the NrbfError handler below.
        FAIL() << "a range fault is not a type error: " << error.what();
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find("past the last representable date"), std::string::npos);
    }
}

} // namespace
