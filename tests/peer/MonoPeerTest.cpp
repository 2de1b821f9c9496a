// Both directions against BinaryFormatter under Mono: what the peer writes we read field for
// field, what we write the peer reads field for field, and for the same data the bytes match.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/persistence/nrbf/NrbfDateTime.h"
#include "game/persistence/ActionListCodec.h"
#include "game/persistence/DateTimeCodec.h"
#include "game/persistence/Serializer.h"
#include "peer/MonoPeer.h"
#include "peer/PeerRecords.h"
#include "peer/ScratchFolder.h"

using namespace tevik;

namespace {

struct ListCase {
    const char* name;
    int count;
    // The list's backing array length when the list is made with one; -1 for a list grown by appends.
    int capacity;

    ActionListLayout Layout() const {
        return capacity < 0 ? ActionListLayout::AfterAppends(static_cast<std::size_t>(count))
                            : ActionListLayout{capacity, count};
    }
    friend void PrintTo(const ListCase& list, std::ostream* out) { *out << list.name; }
};

// Each null tail picks a different null record form: none, one ObjectNull, a one-byte run at
// both ends of its range, a four-byte run.
const ListCase listCases[] = {
    {"Empty", 0, -1},         {"OneRecord", 1, -1},        {"OneTrailingNull", 3, -1},
    {"ThreeTrailingNulls", 5, -1}, {"ThirtySixRecords", 36, -1}, {"FullArray", 4, 4},
    {"RunOfTwoNulls", 1, 3},  {"RunOf255Nulls", 1, 256},   {"RunOf256Nulls", 1, 257},
    {"ItemsFarLongerThanSize", 7, 300},
};

class MonoPeerListTest : public testing::TestWithParam<ListCase> {
protected:
    std::vector<std::uint8_t> PeerWrites(const ListCase& list) const {
        std::vector<std::string> arguments = {"write-list", folder.File("peer.bin"), std::to_string(list.count)};
        if (list.capacity >= 0) arguments.push_back(std::to_string(list.capacity));
        peer.Run(arguments);
        return ScratchFolder::Read(folder.File("peer.bin"));
    }

    ScratchFolder folder;
    MonoPeer peer{TEVIK_PEER};
};

TEST_P(MonoPeerListTest, OurBytesEqualThePeers) {
    const ListCase& list = GetParam();
    EXPECT_EQ(ActionListCodec::Encode(PeerRecords(list.count), list.Layout()), PeerWrites(list));
}

TEST_P(MonoPeerListTest, WeReadThePeersFile) {
    const ListCase& list = GetParam();
    EXPECT_EQ(ActionListCodec::Decode(PeerWrites(list)), PeerRecords(list.count));
}

TEST_P(MonoPeerListTest, ThePeerReadsOurFile) {
    const ListCase& list = GetParam();
    const auto records = PeerRecords(list.count);
    ScratchFolder::Write(folder.File("ours.bin"), ActionListCodec::Encode(records, list.Layout()));
    EXPECT_EQ(peer.Run({"read-list", folder.File("ours.bin")}), PeerListing(records, list.Layout()));
}

INSTANTIATE_TEST_SUITE_P(Lists, MonoPeerListTest, testing::ValuesIn(listCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DateCase {
    const char* name;
    std::int64_t ticks;
    int kindBits;
    friend void PrintTo(const DateCase& date, std::ostream* out) { *out << date.name; }
};

const DateCase dateCases[] = {
    {"Unspecified", 637'200'000'000'000'000, 0},
    {"Utc", 637'200'000'000'000'000, 1},
    {"Local", 637'200'000'000'000'000, 2},
    {"LocalInRepeatedHour", 637'200'000'000'000'000, 3},
    {"Earliest", 0, 0},
    {"Latest", DateTime::MaxTicks, 2},
};

class MonoPeerDateTest : public testing::TestWithParam<DateCase> {
protected:
    std::vector<std::uint8_t> PeerWrites(const DateCase& date) const { return PeerWrites(date.ticks, date.kindBits); }

    std::vector<std::uint8_t> PeerWrites(std::int64_t ticks, int kindBits) const {
        peer.Run({"write-date", folder.File("peer.bin"), std::to_string(ticks), std::to_string(kindBits)});
        return ScratchFolder::Read(folder.File("peer.bin"));
    }

    // The time point the case's bits stand for: kind 3 is a Local time.
    static DateTime Expected(const DateCase& date) {
        DateTime time;
        NrbfDateTime::FromDateData(static_cast<std::uint64_t>(date.ticks) | (std::uint64_t(date.kindBits) << 62), time);
        return time;
    }

    ScratchFolder folder;
    MonoPeer peer{TEVIK_PEER};
};

TEST_P(MonoPeerDateTest, WeReadThePeersFile) {
    const DateTime read = DateTimeCodec::Decode(PeerWrites(GetParam()));
    EXPECT_EQ(read.Ticks(), GetParam().ticks);
    EXPECT_EQ(read.Kind(), Expected(GetParam()).Kind());
    EXPECT_EQ(read.InRepeatedHour(), GetParam().kindBits == 3);
}

// A kind-3 time reads as Local and keeps its mark, so it is written back as kind 3.
TEST_P(MonoPeerDateTest, OurBytesEqualThePeers) {
    EXPECT_EQ(DateTimeCodec::Encode(Expected(GetParam())), PeerWrites(GetParam()));
}

TEST_P(MonoPeerDateTest, ThePeerReadsOurFile) {
    ScratchFolder::Write(folder.File("ours.bin"), DateTimeCodec::Encode(Expected(GetParam())));
    EXPECT_EQ(peer.Run({"read-date", folder.File("ours.bin")}),
              "date\t" + PeerDateLine(GetParam().ticks, GetParam().kindBits) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Dates, MonoPeerDateTest, testing::ValuesIn(dateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Scripts built under another library name and version write the same shapes under that name.
TEST(MonoPeerLibraryTest, AnyLibraryNameWorksBothWays) {
    const std::string library = "Tevik.Scripts, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    const MonoPeer peer(TEVIK_OTHER_PEER);
    const ScratchFolder folder;
    const auto records = PeerRecords(6);
    peer.Run({"write-list", folder.File("peer.bin"), "6"});
    const auto peerBytes = ScratchFolder::Read(folder.File("peer.bin"));

    EXPECT_EQ(ActionListCodec::Decode(peerBytes), records);
    EXPECT_EQ(ActionListCodec::Encode(records, library), peerBytes);
    ScratchFolder::Write(folder.File("ours.bin"), ActionListCodec::Encode(records, library));
    EXPECT_EQ(peer.Run({"read-list", folder.File("ours.bin")}),
              PeerListing(records, ActionListLayout::AfterAppends(records.size())));
}

// A save made after a load writes what BinaryFormatter writes for the same list: the loaded
// list keeps its backing array's length, its modification counter and each time's kind, the
// fourth kind included. The peer runs in a zone with daylight saving, where that kind means
// something.
class MonoPeerWriteBackTest : public testing::Test {
protected:
    MonoPeerWriteBackTest() { setenv("TZ", "Europe/Berlin", 1); }
    ~MonoPeerWriteBackTest() override { unsetenv("TZ"); }

    // The bytes the peer writes after reading the file and saving what it read.
    std::vector<std::uint8_t> PeerResaves(const std::vector<std::uint8_t>& bytes) const {
        ScratchFolder::Write(folder.File("in.bin"), bytes);
        peer.Run({"resave", folder.File("in.bin"), folder.File("out.bin")});
        return ScratchFolder::Read(folder.File("out.bin"));
    }

    ScratchFolder folder;
    MonoPeer peer{TEVIK_PEER};
};

TEST_F(MonoPeerWriteBackTest, AListLoadedWithItsCapacityAndVersionIsWrittenBackAsItWas) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::int32_t capacity;
        std::int32_t version;
    } cases[] = {
        {"capacity 20", {"5", "20"}, 20, 5},
        {"version 11", {"5", "-1", "6"}, 8, 11},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"write-list", folder.File("peer.bin")};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        peer.Run(arguments);
        const auto peerBytes = ScratchFolder::Read(folder.File("peer.bin"));
        const auto list = Serializer::DecodeList(peerBytes);
        EXPECT_EQ(list->Capacity(), c.capacity) << c.name;
        EXPECT_EQ(list->Version(), c.version) << c.name;
        EXPECT_EQ(Serializer::Encode(*list), peerBytes) << c.name;
    }
}

TEST_F(MonoPeerWriteBackTest, TimesInTheRepeatedHourKeepTheirKindInListAndTimeFiles) {
    // 02:30 on 25 October 2020 came twice in Berlin.
    const DateTime repeated =
        DateTime::LocalInRepeatedHour(DateTime::FromCalendar(2020, 10, 25, 2, 30, 0).Ticks());
    auto records = PeerRecords(3);
    records[1].finishTime = repeated;
    const auto ours = ActionListCodec::Encode(records, ActionListLayout{6, 9});
    EXPECT_EQ(PeerResaves(ours), ours);
    EXPECT_EQ(Serializer::Encode(*Serializer::DecodeList(ours)), ours);

    const auto time = DateTimeCodec::Encode(repeated);
    EXPECT_EQ(PeerResaves(time), time);
    EXPECT_EQ(DateTimeCodec::Encode(DateTimeCodec::Decode(time)), time);
}

} // namespace
