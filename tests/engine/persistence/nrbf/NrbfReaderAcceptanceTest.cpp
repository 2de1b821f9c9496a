// Stream forms that real writers produce besides Mono's, and streams built to break a naive
// reader (deep nesting), all of which must read.
#include <gtest/gtest.h>

#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/persistence/nrbf/NrbfGraph.h"
#include "engine/persistence/nrbf/NrbfReader.h"
#include "engine/persistence/nrbf/NrbfWriter.h"

using namespace tevik;

namespace {

// Without a library id the layout belongs to no library; with one, a library record of that id
// must stand somewhere in the stream.
NrbfClassLayout Layout(std::string name, std::vector<std::string> members, std::vector<NrbfMemberType> types,
                       std::optional<std::int32_t> library = std::nullopt) {
    return {std::move(name), std::move(members), std::move(types), library};
}

// The last two fields, class name and library id, matter only for a member of type Class, so they
// stay empty and 0 here.
const NrbfMemberType objectType{NrbfBinaryType::Object, NrbfPrimitiveType::None, {}, 0};

NrbfMemberType PrimitiveType(NrbfPrimitiveType type) { return {NrbfBinaryType::Primitive, type, {}, 0}; }

// A chain of `depth` value objects of class "Node", each nested inline in the one before.
std::vector<std::uint8_t> Chain(int depth) {
    // Class "Node" is described once, by object 1; each later level is a ClassWithId record that
    // borrows that layout and fills the open "next" of the level before. Chain(3) writes objects
    // 1, -2 and -3, and the single null then fills the last "next", which completes all levels at
    // once.
    NrbfWriter out;
    out.Header(1);
    out.ClassWithMembersAndTypes(1, Layout("Node", {"next"}, {objectType}));
    for (int level = 2; level <= depth; ++level) out.ClassWithId(-level, 1);
    out.Null();
    out.MessageEnd();
    return out.Take();
}

TEST(NrbfReaderAcceptanceTest, DeepNestingNeedsNoCallStack) {
    // Far deeper than any call stack would take if each level were one recursive call.
    constexpr int depth = 200'000;
    // The default depth limit is 64, as the next test shows, so it has to be raised here. With
    // maxRecords set to exactly the number of objects, the test passes only if the header, the
    // closing null and the message end do not count against that limit.
    NrbfLimits limits;
    limits.maxDepth = depth;
    limits.maxRecords = depth;
    const NrbfGraph graph = NrbfGraph::Parse(Chain(depth), limits);
    const NrbfObject* node = &graph.Root();
    int length = 1;
    // The walk is a loop too, so the test itself needs no deep stack. It ends at the closing null,
    // the first value that does not resolve to an object; length starts at 1 because the root is
    // already counted.
    for (;;) {
        const NrbfGraph::Resolved next = graph.Resolve(*node->Member("next"));
        if (!std::holds_alternative<const NrbfObject*>(next)) break;
        node = std::get<const NrbfObject*>(next);
        ++length;
    }
    EXPECT_EQ(length, depth);
}

// Both reads use the default limits and pin the edge from both sides: 64 nested objects are still
// allowed, 65 are not.
TEST(NrbfReaderAcceptanceTest, DepthLimitStopsALongChain) {
    EXPECT_NO_THROW(NrbfReader::Read(Chain(64)));
    EXPECT_THROW(NrbfReader::Read(Chain(65)), NrbfError);
}

// Value objects under positive ids, a library record between members, a boxed primitive in an
// object member and the compact array records all occur in files of other writers.
TEST(NrbfReaderAcceptanceTest, ReadsTheFormsOtherWritersUse) {
    // Member values follow their class record in the order the layout lists them: inner, boxed,
    // names, numbers. The steps below must keep that order, since the stream does not repeat the
    // member names beside the values.
    NrbfWriter out;
    out.Header(1);
    out.ClassWithMembersAndTypes(1, Layout("Holder", {"inner", "boxed", "names", "numbers"},
                                           {{NrbfBinaryType::Class, NrbfPrimitiveType::None, "Inner", 3},
                                            objectType, {NrbfBinaryType::StringArray, {}, {}, 0},
                                            {NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Int16, {}, 0}},
                                           2));
    // This library record stands where the value of "inner" is due. The reader must take it
    // without counting it as that value, so that object 4 still becomes "inner".
    out.Library(3, "Other, Version=2.0.0.0");
    out.ClassWithMembersAndTypes(4, Layout("Inner", {"value__"}, {PrimitiveType(NrbfPrimitiveType::Int32)}, 3));
    out.Primitive(NrbfPrimitive::Int32(7));
    // The writer's part ends here without a message end; the remaining member values and the
    // arrays they refer to are appended as raw bytes.
    std::vector<std::uint8_t> bytes = out.Take();
    // MemberPrimitiveTyped holding a Double, then ArraySingleString and ArraySinglePrimitive.
    const std::uint8_t tail[] = {8,  6,  0,  0,  0, 0, 0, 0, 0xF8, 0x3F, 9, 5, 0, 0, 0, 9, 6, 0, 0, 0,
                                 17, 5,  0,  0,  0, 2, 0, 0, 0,    6,    7, 0, 0, 0, 1, 'a', 9, 7, 0, 0, 0,
                                 15, 6,  0,  0,  0, 2, 0, 0, 0,    7,    0xFF, 0xFF, 2, 0, 11};
    bytes.insert(bytes.end(), std::begin(tail), std::end(tail));
    // The library the holder names comes last of all, which readers must also take.
    bytes.pop_back();
    // The message end was just removed and is put back behind this record. Library 2 thus becomes
    // known only after the class that names it, so a reader that looked it up at the class record
    // would refuse the stream.
    const std::uint8_t library[] = {12, 2, 0, 0, 0, 1, 'L', 11};
    bytes.insert(bytes.end(), std::begin(library), std::end(library));

    const NrbfGraph graph = NrbfGraph::Parse(bytes);
    const NrbfObject& holder = graph.Root();
    EXPECT_EQ(holder.libraryName, "L");
    const auto* inner = std::get<const NrbfObject*>(graph.Resolve(*holder.Member("inner")));
    EXPECT_EQ(inner->id, 4);
    EXPECT_EQ(inner->libraryName, "Other, Version=2.0.0.0");
    EXPECT_EQ(std::get<NrbfPrimitive>(*inner->Member("value__")).AsInt32(), 7);
    const auto& boxed = std::get<NrbfPrimitive>(*holder.Member("boxed"));
    EXPECT_EQ(boxed.type, NrbfPrimitiveType::Double);
    // Floating-point values are kept as their raw bit pattern, here that of the double 1.5, so the
    // comparison is exact.
    EXPECT_EQ(boxed.bits, 0x3FF8000000000000u);
    const auto* names = std::get<const NrbfObject*>(graph.Resolve(*holder.Member("names")));
    ASSERT_EQ(names->values.size(), 2u);
    EXPECT_EQ(std::get<std::string_view>(graph.Resolve(names->values[0])), "a");
    // The second element refers back to the string of the first, and both must resolve to the same
    // text.
    EXPECT_EQ(std::get<std::string_view>(graph.Resolve(names->values[1])), "a");
    const auto* numbers = std::get<const NrbfObject*>(graph.Resolve(*holder.Member("numbers")));
    ASSERT_EQ(numbers->values.size(), 2u);
    // A negative Int16 must be sign-extended when it is widened: -1 stays -1 and does not become
    // 65535.
    EXPECT_EQ(std::get<NrbfPrimitive>(numbers->values[0]).AsInt64(), -1);
    EXPECT_EQ(std::get<NrbfPrimitive>(numbers->values[1]).AsInt64(), 2);
}

struct PrimitiveCase {
    const char* name;
    NrbfPrimitive value;
    friend void PrintTo(const PrimitiveCase& primitive, std::ostream* out) { *out << primitive.name; }
};

// Values are given as 64 raw bits, with negative numbers sign-extended. Byte 0xFE and SByte -2
// take the same single byte in a stream but must come back as different bits, 0xFE and
// 0xFFFFFFFFFFFFFFFE. The three Char cases need one, two and three bytes in UTF-8, and the integer
// cases include the ends of their ranges, where a wrong width or sign would show.
const PrimitiveCase primitiveCases[] = {
    {"True", NrbfPrimitive::Boolean(true)},
    {"Byte", {NrbfPrimitiveType::Byte, 0xFE}},
    {"SByte", {NrbfPrimitiveType::SByte, static_cast<std::uint64_t>(-2)}},
    {"AsciiChar", {NrbfPrimitiveType::Char, 'x'}},
    {"TwoByteChar", {NrbfPrimitiveType::Char, 0x15F}},
    {"ThreeByteChar", {NrbfPrimitiveType::Char, 0x20AC}},
    {"Double", {NrbfPrimitiveType::Double, 0xC00921FB54442D18}},
    {"Int16", {NrbfPrimitiveType::Int16, static_cast<std::uint64_t>(-300)}},
    {"MinInt32", NrbfPrimitive::Int32(INT32_MIN)},
    {"Int64", NrbfPrimitive::Int64(-5'000'000'000)},
    {"Single", {NrbfPrimitiveType::Single, 0x3FC00000}},
    {"TimeSpan", {NrbfPrimitiveType::TimeSpan, 36'000'000'000}},
    {"DateTime", NrbfPrimitive::DateTime(0x88D7'1420'01EC'8000)},
    {"UInt16", {NrbfPrimitiveType::UInt16, 0xFFFF}},
    {"UInt32", {NrbfPrimitiveType::UInt32, 0xFFFFFFFF}},
    {"UInt64", NrbfPrimitive::UInt64(0xFFFF'FFFF'FFFF'FFFF)},
};

class NrbfPrimitiveRoundTripTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(NrbfPrimitiveRoundTripTest, ReadsBackWhatTheWriterWrote) {
    const NrbfPrimitive& value = GetParam().value;
    NrbfWriter out;
    out.Header(1);
    // The member's declared type comes from the value itself, so one test body serves every
    // primitive type.
    out.ClassWithMembersAndTypes(1, Layout("C", {"v"}, {PrimitiveType(value.type)}));
    out.Primitive(value);
    out.MessageEnd();
    const NrbfGraph graph = NrbfGraph::Parse(out.Bytes());
    EXPECT_EQ(std::get<NrbfPrimitive>(*graph.Root().Member("v")), value);
}

// Decimals stand in the stream as text and are kept as that text.
TEST(NrbfReaderAcceptanceTest, KeepsTheTextOfADecimal) {
    NrbfWriter out;
    out.Header(1);
    out.ClassWithMembersAndTypes(1, Layout("C", {"v"}, {PrimitiveType(NrbfPrimitiveType::Decimal)}));
    std::vector<std::uint8_t> bytes = out.Take();
    const std::uint8_t value[] = {6, '-', '1', '2', '.', '5', '0', 11};
    bytes.insert(bytes.end(), std::begin(value), std::end(value));
    const NrbfGraph graph = NrbfGraph::Parse(bytes);
    const auto& decimal = std::get<NrbfPrimitive>(*graph.Root().Member("v"));
    EXPECT_EQ(decimal.type, NrbfPrimitiveType::Decimal);
    // For a decimal, bits is not the number but the key of its text in the stream's decimals. The
    // trailing zero must survive: "-12.5" would be the same number but fails here.
    EXPECT_EQ(graph.Stream().decimals.at(decimal.bits), "-12.50");
}

// GoogleTest allows only letters, digits and underscores in these names and needs each to be
// unique, which the case names must respect.
INSTANTIATE_TEST_SUITE_P(Primitives, NrbfPrimitiveRoundTripTest, testing::ValuesIn(primitiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
