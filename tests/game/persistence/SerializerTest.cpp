/*
 * Round-trip tests for Serializer: a value is saved under a SaveFile name in a temporary folder,
 * loaded back by asking for its type, and compared with what went in. Lists of action records and
 * single timestamps both take this path, with helpers to build records and compare lists. The
 * remaining tests pin the name on disk, overwriting, deletion and the errors a failed load throws.
 * Each test makes its own TempDataFolder, so none relies on files left by another.
 */
#include "game/persistence/Serializer.h"

#include "engine/persistence/nrbf/NrbfTypeError.h"
#include "engine/services/TempDataFolder.h"
#include "game/persistence/SaveFile.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tevik {
namespace {

constexpr std::int64_t someTicks = 638'000'000'000'000'000;

std::shared_ptr<ActionHolder> Holder(Actions action, std::optional<std::string> timeText,
                                     std::optional<std::string> displayName, DateTime finish,
                                     bool addiction) {
    return std::make_shared<ActionHolder>(
        ActionHolder{action, std::move(timeText), std::move(displayName), finish, addiction});
}

// Action values run from 10 to 45; the modulus 43 would wrap only from i = 43 on. At i = 17 the
// value is 27, the same one the list cases below use as naming no action. Finish times lie 30
// minutes apart, odd records carry a name with a non-ASCII letter, and the flag is set at i = 0,
// 5, 10 and so on up to 35.
ActionList ThirtySixRecords() {
    ActionList list;
    for (int i = 0; i < 36; ++i) {
        const DateTime finish(someTicks + i * 30 * DateTime::TicksPerMinute, DateTimeKind::Local);
        list.push_back(Holder(static_cast<Actions>(10 + i % 43), "10:" + std::to_string(i),
                              i % 2 ? "Müzik" : "Music", finish, i % 5 == 0));
    }
    return list;
}

// Records compare member by member, the finish time's kind included.
void ExpectSameRecords(const ActionList& actual, const ActionList& expected) {
    // A fatal assertion returns from this helper at once, so the loop cannot index past the end of
    // a shorter actual list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ActionHolder& a = *actual[i];
        const ActionHolder& e = *expected[i];
        EXPECT_EQ(a.actualAction, e.actualAction) << i;
        EXPECT_EQ(a.finishTimeString, e.finishTimeString) << i;
        EXPECT_EQ(a.actionDisplayName, e.actionDisplayName) << i;
        EXPECT_EQ(a.finishTime.Ticks(), e.finishTime.Ticks()) << i;
        EXPECT_EQ(a.finishTime.Kind(), e.finishTime.Kind()) << i;
        EXPECT_EQ(a.AddictionAction, e.AddictionAction) << i;
    }
}

struct ListCase {
    const char* name;
    ActionList list;
};

const ListCase listCases[] = {
    {"Empty", {}},
    {"NullTexts",
     {Holder(Actions::kt2KillingTime, std::nullopt, std::nullopt, DateTime(someTicks), false)}},
    {"OneTextNull",
     {Holder(Actions::sc4Sleeping, "23:00", std::nullopt, DateTime(someTicks, DateTimeKind::Utc),
             true),
      Holder(Actions::news1Web, std::nullopt, "Web", DateTime(someTicks, DateTimeKind::Local),
             false)}},
    // A value that names no action is kept as it is; the effect dispatch ignores it.
    {"ValueOutsideTheCatalogue", {Holder(static_cast<Actions>(27), "", "", DateTime(0), false)}},
    {"ThirtySixRecords", ThirtySixRecords()},
};

class SerializerListTest : public testing::TestWithParam<ListCase> {};

TEST_P(SerializerListTest, ReadsBackTheSameRecordsInTheSameOrder) {
    TempDataFolder folder;
    Serializer::Save(folder, SaveFile::ToDoList, GetParam().list);
    // Save is given the list itself, but Load is asked for a shared pointer to one, so null is
    // ruled out before the comparison dereferences it.
    const auto loaded = Serializer::Load<std::shared_ptr<ActionList>>(folder, SaveFile::ToDoList);
    ASSERT_TRUE(loaded);
    ExpectSameRecords(*loaded, GetParam().list);
}

// GoogleTest uses the returned text in the test's name, so case names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Lists, SerializerListTest, testing::ValuesIn(listCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SerializerTest, ReadsBackEveryTimestampTickForTickWithItsKind) {
    // The default value, a single tick and MaxTicks probe the ends of the range. The 1234567 ticks
    // added to someTicks fill its zero low digits, so rounding to a coarser unit would show.
    const DateTime times[] = {
        DateTime(),
        DateTime(1, DateTimeKind::Utc),
        DateTime(someTicks + 1234567, DateTimeKind::Local),
        DateTime(someTicks, DateTimeKind::Unspecified),
        DateTime(DateTime::MaxTicks, DateTimeKind::Local),
        DateTime(DateTime::MaxTicks, DateTimeKind::Utc),
    };
    TempDataFolder folder;
    for (const DateTime time : times) {
        Serializer::Save(folder, SaveFile::LastEventTime, time);
        const DateTime loaded = Serializer::Load<DateTime>(folder, SaveFile::LastEventTime);
        EXPECT_EQ(loaded.Ticks(), time.Ticks());
        EXPECT_EQ(loaded.Kind(), time.Kind()) << time.Ticks();
    }
}

// The name is appended to the folder's path as it is: the backslash is a character of the file
// name, so the file sits inside the folder, and save, load and delete meet the same file.
TEST(SerializerTest, TheFileNameKeepsItsBackslashInsideTheFolder) {
    TempDataFolder folder;
    EXPECT_EQ(Serializer::PathOf(folder, SaveFile::InfoCooldown),
              folder.PathText() + "\\InfoCooldown");
    Serializer::Save(folder, SaveFile::InfoCooldown, DateTime(someTicks));
    // The listing gives the name as the file system holds it; if the backslash acted as a
    // separator, filename() would return the name without it. Comparing the whole vector also
    // shows that saving left no second file in the folder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.PathText())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"\\InfoCooldown"});
    Serializer::DeleteSave(folder, SaveFile::InfoCooldown);
    EXPECT_FALSE(folder.Exists(Serializer::PathOf(folder, SaveFile::InfoCooldown)));
}

TEST(SerializerTest, SavingAgainReplacesTheWholeFile) {
    TempDataFolder folder;
    // The long list goes first: if the second save did not cut the file down, the tail of the 36
    // records would remain.
    Serializer::Save(folder, SaveFile::ToDoList, ThirtySixRecords());
    Serializer::Save(folder, SaveFile::ToDoList, ActionList{});
    EXPECT_TRUE(Serializer::Load<std::shared_ptr<ActionList>>(folder, SaveFile::ToDoList)->empty());
}

TEST(SerializerTest, DeletingAMissingFileIsNotAnError) {
    TempDataFolder folder;
    EXPECT_NO_THROW(Serializer::DeleteSave(folder, SaveFile::ToDoList));
    EXPECT_NO_THROW(Serializer::DeleteSave(folder, SaveFile::ToDoList));
}

TEST(SerializerTest, LoadingAMissingFileIsANotFoundError) {
    TempDataFolder folder;
    try {
        Serializer::Load<DateTime>(folder, SaveFile::AdWatchTime);
        FAIL() << "loaded a missing file";
    } catch (const FileError& error) {
        EXPECT_EQ(error.WhyFailed(), FileError::Reason::NotFound);
        // The name on disk is all lower case, unlike the enumerator AdWatchTime, so it cannot be
        // derived from the enumerator's spelling.
        EXPECT_EQ(error.Path(), folder.PathText() + "\\adwatchtime");
    }
}

// Each file read as the other kind: the stream is sound, its root is not what was asked for.
TEST(SerializerTest, AFileOfTheOtherKindIsATypeError) {
    TempDataFolder folder;
    // Saving does not tie a file to one kind of value: both mismatched saves must succeed here,
    // and the error is due only on loading.
    Serializer::Save(folder, SaveFile::ToDoList, DateTime(someTicks));
    Serializer::Save(folder, SaveFile::LastEventTime, ThirtySixRecords());
    EXPECT_THROW(Serializer::Load<std::shared_ptr<ActionList>>(folder, SaveFile::ToDoList),
                 NrbfTypeError);
    EXPECT_THROW(Serializer::Load<DateTime>(folder, SaveFile::LastEventTime), NrbfTypeError);
}

} // namespace
} // namespace tevik
