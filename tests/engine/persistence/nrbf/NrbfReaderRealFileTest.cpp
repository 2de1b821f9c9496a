// The reader on a real 36-record list file written by BinaryFormatter, whole and damaged.
#include <gtest/gtest.h>

#include "engine/persistence/nrbf/CorpusFiles.h"
#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/persistence/nrbf/NrbfGraph.h"
#include "engine/persistence/nrbf/NrbfReader.h"

using namespace tevik;

namespace {

class NrbfReaderRealFileTest : public testing::Test {
protected:
    // Loaded anew for each test and const, so a test that damages the bytes has to work on a copy.
    const std::vector<std::uint8_t> file = CorpusFile("list-36.bin");
};

TEST_F(NrbfReaderRealFileTest, ReadsTheListWithItsSharedStringsAndValueObjects) {
    const NrbfGraph graph = NrbfGraph::Parse(file);
    const NrbfObject& list = graph.Root();
    EXPECT_EQ(list.ClassName(), "System.Collections.Generic.List`1[[ActionHolder, Assembly-CSharp, Version=0.0.0.0, "
                                "Culture=neutral, PublicKeyToken=null]]");
    // The list is a system class and names no library, unlike its elements, which carry their
    // assembly's name.
    EXPECT_TRUE(list.libraryName.empty());

    const auto* items = std::get<const NrbfObject*>(graph.Resolve(*list.Member("_items")));
    // This is the list's backing array, so its length is the capacity, 64, and not the element
    // count, 36. The unused slots 36 to 63 must appear as separate nulls; checking the first and
    // the last of them shows that the nulls start and end in the right place.
    ASSERT_EQ(items->values.size(), 64u);
    EXPECT_EQ(std::get<NrbfPrimitive>(*list.Member("_size")).AsInt32(), 36);
    EXPECT_TRUE(std::holds_alternative<NrbfNull>(items->values[36]));
    EXPECT_TRUE(std::holds_alternative<NrbfNull>(items->values[63]));

    // Records 0 and 5 share one display-name string; the second refers to the first.
    const auto* first = std::get<const NrbfObject*>(graph.Resolve(items->values[0]));
    const auto* sixth = std::get<const NrbfObject*>(graph.Resolve(items->values[5]));
    EXPECT_EQ(first->libraryName, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The references themselves are compared before any is resolved: equal text alone would not
    // prove that the string is shared.
    EXPECT_EQ(std::get<NrbfReference>(*first->Member("actionDisplayName")),
              std::get<NrbfReference>(*sixth->Member("actionDisplayName")));
    EXPECT_EQ(std::get<std::string_view>(graph.Resolve(*sixth->Member("actionDisplayName"))), "Sohbet");

    // The enum member is a value object written inline under a negative id.
    const auto* kind = std::get<const NrbfObject*>(graph.Resolve(*sixth->Member("actualAction")));
    EXPECT_LT(kind->id, 0);
    EXPECT_EQ(kind->ClassName(), "Actions");
    EXPECT_EQ(std::get<NrbfPrimitive>(*kind->Member("value__")).AsInt32(), 12);
}

TEST_F(NrbfReaderRealFileTest, EveryTruncationIsRefusedAtOrBeforeTheCut) {
    // Stops one short of the full size, because the whole file is valid.
    for (std::size_t length = 0; length < file.size(); ++length) {
        try {
            NrbfReader::Read(std::span(file).first(length));
            ADD_FAILURE() << "accepted the first " << length << " bytes";
        } catch (const NrbfError& error) {
            ASSERT_TRUE(error.Offset().has_value()) << error.what();
            // An offset equal to the length is right when the first missing byte is at fault; a
            // larger one would point outside the data given.
            EXPECT_LE(*error.Offset(), length) << error.what();
        }
    }
}

// Any single flipped bit either still reads or is refused with an NrbfError; nothing else
// (no crash, no other exception, no huge allocation) may come out.
TEST_F(NrbfReaderRealFileTest, EverySingleBitFlipReadsOrIsRefused) {
    std::vector<std::uint8_t> damaged = file;
    for (std::size_t at = 0; at < damaged.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            damaged[at] ^= static_cast<std::uint8_t>(1u << bit);
            try {
                // Parse covers both the reader and the graph built on it. An exception of any
                // other type escapes the handler and fails the test.
                NrbfGraph::Parse(damaged);
            } catch (const NrbfError&) {
            }
            // Restored after every flip; otherwise the flips would pile up and later rounds would
            // no longer test a single wrong bit.
            damaged[at] = file[at];
        }
    }
}

struct LimitCase {
    const char* name;
    NrbfLimits limits;
    const char* message;
    friend void PrintTo(const LimitCase& limit, std::ostream* out) { *out << limit.name; }
};

// Each case lowers one limit and leaves the others at their defaults, so the message shows which
// one stopped the read. Depth 1 is too little because each enum object lies inside its holder, and
// the backing array alone uses 64 of the 100 values.
const LimitCase limitCases[] = {
    {"Bytes", {.maxBytes = 2000}, "bytes is over the limit of 2000"},
    {"Records", {.maxRecords = 50}, "more than 50 records"},
    {"Depth", {.maxDepth = 1}, "records nest deeper than 1"},
    {"Values", {.maxValues = 100}, "over the value limit"},
};

// Takes only the parameter interface, since TestWithParam would bring in testing::Test a second
// time beside the fixture's own.
class NrbfReaderLimitTest : public NrbfReaderRealFileTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(NrbfReaderLimitTest, ALimitBelowTheFileRefusesIt) {
    try {
        NrbfReader::Read(file, GetParam().limits);
        FAIL() << "the file was accepted";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, NrbfReaderLimitTest, testing::ValuesIn(limitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
