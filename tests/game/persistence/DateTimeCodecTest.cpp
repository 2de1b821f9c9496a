/*
 * Round-trips date-times through DateTimeCodec and feeds Decode streams that Encode does not
 * produce. Boxed builds those streams with the general graph writer, so the one helper supplies
 * both the reference bytes for Encode and the odd inputs for Decode. The parameterized tests run
 * over timeCases; the plain ones settle which member decides, how the kind bits read, and which
 * ticks, roots and member types are refused.
 */
#include <gtest/gtest.h>

#include "engine/persistence/nrbf/NrbfGraphWriter.h"
#include "engine/persistence/nrbf/NrbfTypeError.h"
#include "game/persistence/ActionListCodec.h"
#include "game/persistence/DateTimeCodec.h"

using namespace tevik;

namespace {

constexpr std::int64_t someTicks = 637'500'000'000'000'000;

// A boxed date-time carrying only the members given, in the order given.
std::vector<std::uint8_t> Boxed(const std::vector<std::pair<std::string, NrbfPrimitive>>& members) {
    NrbfOutGraph graph;
    NrbfShape shape{"System.DateTime", "", {}, {}};
    for (const auto& [name, value] : members) {
        shape.memberNames.push_back(name);
        // The type comes from the value itself, which lets a test give a known member the wrong
        // type, such as dateData as Int64.
        shape.memberTypes.push_back(NrbfTypeRef::Primitive(value.type));
    }
    const auto boxed = graph.AddClass(graph.AddShape(shape));
    // Values carry no names here, so they go in by position, in the same order as memberNames
    // above.
    for (const auto& member : members) graph.Add(boxed, member.second);
    return NrbfGraphWriter::Write(graph, boxed);
}

struct TimeCase {
    const char* name;
    DateTime time;
    // googletest prints a failing parameter through this, so a failure shows the case's name.
    friend void PrintTo(const TimeCase& time, std::ostream* out) { *out << time.name; }
};

const TimeCase timeCases[] = {
    {"Unspecified", DateTime(someTicks, DateTimeKind::Unspecified)},
    {"Utc", DateTime(someTicks, DateTimeKind::Utc)},
    {"Local", DateTime(someTicks, DateTimeKind::Local)},
    {"Earliest", DateTime(0, DateTimeKind::Local)},
    {"Latest", DateTime(DateTime::MaxTicks, DateTimeKind::Utc)},
};

class DateTimeRoundTripTest : public testing::TestWithParam<TimeCase> {};

TEST_P(DateTimeRoundTripTest, ReadsBackTicksAndKind) {
    const DateTime read = DateTimeCodec::Decode(DateTimeCodec::Encode(GetParam().time));
    EXPECT_EQ(read.Ticks(), GetParam().time.Ticks());
    EXPECT_EQ(read.Kind(), GetParam().time.Kind());
}

// The codec writes and reads a fixed image of the stream; it must be the general writer's stream
// for the same members, byte for byte, and one byte changed outside the members must send the
// file through the general reader, which still reads a renamed member.
TEST_P(DateTimeRoundTripTest, WritesTheGeneralWritersBytes) {
    const DateTime time = GetParam().time;
    // The kind sits in the top two bits and the ticks in the 62 below: Utc gives 1 << 62. The
    // casts to unsigned let a kind reach bit 63 without touching a sign.
    const auto dateData =
        static_cast<std::uint64_t>(time.Ticks()) | (static_cast<std::uint64_t>(time.Kind()) << 62);
    const auto general = Boxed({{"ticks", NrbfPrimitive::Int64(time.Ticks())},
                                {"dateData", NrbfPrimitive::UInt64(dateData)}});
    EXPECT_EQ(DateTimeCodec::Encode(time), general);

    // Only the last letter of the name differs, so the lengths stay the same. With no dateData to
    // be found the ticks member decides, and the kind is Unspecified even for the Utc and Local
    // cases.
    const auto renamed = Boxed({{"ticks", NrbfPrimitive::Int64(time.Ticks())},
                                {"dateDatb", NrbfPrimitive::UInt64(dateData)}});
    EXPECT_EQ(DateTimeCodec::Decode(renamed).Ticks(), time.Ticks()) << "read by its ticks";
    EXPECT_EQ(DateTimeCodec::Decode(renamed).Kind(), DateTimeKind::Unspecified);
}

INSTANTIATE_TEST_SUITE_P(Times, DateTimeRoundTripTest, testing::ValuesIn(timeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DateTimeCodecTest, DateDataWinsOverTicksAndTicksAloneHaveNoKind) {
    const auto utcData = NrbfPrimitive::UInt64(static_cast<std::uint64_t>(someTicks) | (1ull << 62));
    // The members disagree on purpose, 5 against someTicks, so the result shows which one was
    // used.
    const DateTime both = DateTimeCodec::Decode(Boxed({{"ticks", NrbfPrimitive::Int64(5)}, {"dateData", utcData}}));
    EXPECT_EQ(both.Ticks(), someTicks);
    EXPECT_EQ(both.Kind(), DateTimeKind::Utc);

    const DateTime ticksOnly = DateTimeCodec::Decode(Boxed({{"ticks", NrbfPrimitive::Int64(someTicks)}}));
    EXPECT_EQ(ticksOnly.Ticks(), someTicks);
    EXPECT_EQ(ticksOnly.Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeCodecTest, KindThreeReadsAsLocal) {
    const auto data = NrbfPrimitive::UInt64(static_cast<std::uint64_t>(someTicks) | (3ull << 62));
    const DateTime read = DateTimeCodec::Decode(Boxed({{"dateData", data}}));
    EXPECT_EQ(read.Ticks(), someTicks);
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
}

// MaxTicks + 1 as dateData leaves the kind bits at zero, so it is the tick range that refuses it.
// Only the signed ticks member can be negative.
TEST(DateTimeCodecTest, TicksPastTheLastDateAreADecodingError) {
    const std::vector<std::uint8_t> files[] = {
        Boxed({{"ticks", NrbfPrimitive::Int64(DateTime::MaxTicks + 1)}}),
        Boxed({{"ticks", NrbfPrimitive::Int64(-1)}}),
        Boxed({{"dateData", NrbfPrimitive::UInt64(static_cast<std::uint64_t>(DateTime::MaxTicks) + 1)}}),
    };
    for (const auto& file : files) EXPECT_THROW(DateTimeCodec::Decode(file), NrbfError);
}

TEST(DateTimeCodecTest, OtherRootsAndMissingMembersAreTypeErrors) {
    const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
        {ActionListCodec::Encode({}), "holds class 'System.Collections.Generic.List`1[[ActionHolder"},
        {Boxed({}), "has neither 'ticks' nor 'dateData'"},
        {Boxed({{"dateData", NrbfPrimitive::Int64(1)}}), "member 'dateData' of class 'System.DateTime' should be UInt64"},
    };
    for (const auto& [file, message] : cases) {
        try {
            DateTimeCodec::Decode(file);
            // Reached only when Decode returns. An exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << "decoded, expected: " << message;
        } catch (const NrbfTypeError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

} // namespace
