#include "ControllerSaveFixture.h"
#include "engine/persistence/nrbf/NrbfTypeError.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveQueue.h"

#include <algorithm>
#include <cerrno>

namespace tevik::test {
namespace {

class ControllerSaveTest : public ControllerSaveFixture {
protected:
    // The five timestamps as ticks and kinds, in the order a load reads them.
    std::vector<std::pair<std::int64_t, DateTimeKind>> Times() const {
        std::vector<std::pair<std::int64_t, DateTimeKind>> times;
        for (const DateTime t :
             {manager->lastEventTime, manager->adWatchedTime, manager->specialAdTimes,
              manager->SpecialActionCooldown, manager->InfoCooldown}) {
            times.emplace_back(t.Ticks(), t.Kind());
        }
        return times;
    }

    bool Logged(const std::string& line) const {
        const auto& lines = services.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(ControllerSaveTest, LoadRestoresTheListTheTimestampsAndTheCharacter) {
    for (int i = 0; i < 36; ++i) {
        Add(static_cast<Actions>(10 + i % 4), someTicks + i,
            i % 3 ? std::optional<std::string>("Sohbet") : std::nullopt, i % 2 == 0);
    }
    SetTimes(someTicks);
    stats->money = -12;
    stats->leftMoneyStokDay = 4.5f;
    stats->isInfected = true;
    manager->Save();
    Flush();
    const auto savedTimes = Times();
    const auto savedList = List();

    SetTimes(0);
    manager->doList->actions = std::make_shared<ActionList>();
    stats->money = 0;
    stats->leftMoneyStokDay = 0;
    stats->isInfected = false;
    manager->Load();

    EXPECT_EQ(Times(), savedTimes);
    ASSERT_EQ(List().size(), 36u);
    for (std::size_t i = 0; i < List().size(); ++i) {
        EXPECT_EQ(List()[i]->actualAction, savedList[i]->actualAction);
        EXPECT_EQ(List()[i]->finishTimeString, savedList[i]->finishTimeString);
        EXPECT_EQ(List()[i]->actionDisplayName, savedList[i]->actionDisplayName);
        EXPECT_EQ(List()[i]->finishTime.Ticks(), savedList[i]->finishTime.Ticks());
        EXPECT_EQ(List()[i]->finishTime.Kind(), savedList[i]->finishTime.Kind());
        EXPECT_EQ(List()[i]->AddictionAction, savedList[i]->AddictionAction);
    }
    EXPECT_EQ(stats->money, -12);
    EXPECT_EQ(stats->leftMoneyStokDay, 4.5f);
    EXPECT_TRUE(stats->isInfected);
}

TEST_F(ControllerSaveTest, SaveAndLoadWriteTheirLogLines) {
    manager->lastEventTime = DateTime::FromCalendar(2026, 3, 14, 9, 30, 0);
    Add(Actions::kt2KillingTime, DateTime::FromCalendar(2026, 3, 14, 10, 5, 0).Ticks());
    Add(Actions::news1Web, DateTime::FromCalendar(2026, 3, 14, 22, 35, 0).Ticks());
    manager->Save();
    EXPECT_EQ(services.log.Lines().back(), "saved3/14/2026 9:30:00 AM");

    services.log.Clear();
    manager->Load();
    EXPECT_EQ(services.log.Lines(), (std::vector<std::string>{
                                        "3/14/2026 9:30:00 AM",
                                        "loaded 0  kt2KillingTime",
                                        "loaded 0  3/14/2026 10:05:00 AM",
                                        "loaded 1  news1Web",
                                        "loaded 1  3/14/2026 10:35:00 PM",
                                    }));
}

// A save not yet written when the load runs is what the load finds.
TEST_F(ControllerSaveTest, LoadFindsASaveOfTheSameFrame) {
    Add(Actions::sc4Sleeping, someTicks);
    manager->Save();
    manager->doList->actions = std::make_shared<ActionList>();
    manager->Load();
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0]->actualAction, Actions::sc4Sleeping);
}

// A press of "8 Hours" saves sixteen times in one frame; the disk sees the last of them once.
TEST_F(ControllerSaveTest, SavesOfOneFrameReachTheDiskOnceWithTheLastState) {
    int writes = 0;
    services.dataFolder.SetFaultHook([&](DiskDataFolder::WriteStep step, const std::string& path) {
        writes += step == DiskDataFolder::WriteStep::Create &&
                  !path.ends_with(DiskDataFolder::RecordName);
        return 0;
    });
    for (int i = 0; i < 16; ++i) {
        Add(Actions::sc4Sleeping, someTicks + i);
        manager->Save();
    }
    EXPECT_EQ(writes, 0);
    Flush();
    EXPECT_EQ(writes, 6);
    EXPECT_EQ(Serializer::Load<std::shared_ptr<ActionList>>(Folder(), SaveFile::ToDoList)->size(),
              16u);
}

TEST_F(ControllerSaveTest, DeleteSavesErasesTwoFilesAndEveryKeyAndCanRunTwice) {
    manager->Save();
    Flush();
    services.preferences.SetInt(PreferenceKeys::Started, 1);
    for (int round = 0; round < 2; ++round) {
        ToDoManager::DeleteSaves(*runtime);
        EXPECT_FALSE(Exists(SaveFile::ToDoList));
        EXPECT_FALSE(Exists(SaveFile::LastEventTime));
        for (const auto name : {SaveFile::AdWatchTime, SaveFile::SpecialAdWatchTime,
                                SaveFile::InfoCooldown, SaveFile::SpecialActionCooldown}) {
            EXPECT_TRUE(Exists(name)) << name;
        }
        EXPECT_TRUE(services.preferences.Entries().empty());
    }
}

// A disk that refuses the removal does not stop the game: the line says so and the keys go.
TEST_F(ControllerSaveTest, AnEraseThatCannotRemoveAFileIsLoggedAndStillEndsTheGame) {
    manager->Save();
    Flush();
    services.preferences.SetInt(PreferenceKeys::Started, 1);
    services.dataFolder.SetFaultHook([](DiskDataFolder::WriteStep step, const std::string&) {
        return step == DiskDataFolder::WriteStep::Remove ? EIO : 0;
    });
    EXPECT_NO_THROW(ToDoManager::DeleteSaves(*runtime));
    EXPECT_TRUE(services.preferences.Entries().empty());
    ASSERT_FALSE(services.log.Lines().empty());
    EXPECT_TRUE(services.log.Lines().back().starts_with("the save could not be erased: "));
}

// An erase right after a save in the same frame: the frame's end must not bring the game back.
TEST_F(ControllerSaveTest, AnEraseAfterASaveOfTheSameFrameStaysErased) {
    manager->adWatchedTime = DateTime(someTicks, DateTimeKind::Utc);
    manager->Save();
    ToDoManager::DeleteSaves(*runtime);
    Flush();
    EXPECT_FALSE(Exists(SaveFile::ToDoList));
    EXPECT_FALSE(Exists(SaveFile::LastEventTime));
    EXPECT_TRUE(services.preferences.Entries().empty());
    EXPECT_EQ(Serializer::Load<DateTime>(Folder(), SaveFile::AdWatchTime).Ticks(), someTicks);
}

struct MissingCase {
    std::string_view file;
    // How many of the load's six reads (last event time, list, ad time, special ad time,
    // special action cooldown, info cooldown) succeed before this file stops it.
    std::size_t readsBefore;
};

const MissingCase missingCases[] = {
    {SaveFile::LastEventTime, 0},         {SaveFile::ToDoList, 1},
    {SaveFile::AdWatchTime, 2},           {SaveFile::SpecialAdWatchTime, 3},
    {SaveFile::SpecialActionCooldown, 4}, {SaveFile::InfoCooldown, 5},
};

class MissingFileLoadTest : public ControllerSaveTest,
                            public ::testing::WithParamInterface<MissingCase> {};

// The load stops at the missing file: what it read before keeps its new value, the rest and
// the character keep theirs.
TEST_P(MissingFileLoadTest, StopsAtTheMissingFile) {
    Add(Actions::kt1Chat, someTicks);
    SetTimes(someTicks);
    stats->money = 777;
    manager->Save();
    Flush();
    const auto saved = Times();
    Serializer::DeleteSave(Folder(), GetParam().file);

    SetTimes(0);
    stats->money = 5;
    const auto before = Times();
    const auto oldList = manager->doList->actions;
    EXPECT_THROW(manager->Load(), FileError);

    const std::size_t done = GetParam().readsBefore;
    const auto now = Times();
    // Times() lists the last event time and then the four read after the list.
    for (std::size_t i = 0; i < now.size(); ++i) {
        const std::size_t read = i == 0 ? 0 : i + 1;
        EXPECT_EQ(now[i], read < done ? saved[i] : before[i]) << "timestamp " << i;
    }
    EXPECT_NE(manager->doList->actions, oldList) << "the list is replaced first";
    EXPECT_EQ(List().size(), done >= 2 ? 1u : 0u);
    EXPECT_EQ(stats->money, 5) << "the character is not read";
}

INSTANTIATE_TEST_SUITE_P(Files, MissingFileLoadTest, ::testing::ValuesIn(missingCases),
                         [](const auto& info) { return std::string(info.param.file.substr(1)); });

// A balance run's queue discards: a save then writes no file and no entry, even on leaving the
// foreground, and still logs its line, since the log is part of what play does.
TEST_F(ControllerSaveTest, ADiscardingQueueKeepsNoSaveButStillLogsIt) {
    SaveQueue::Of(*runtime)->DiscardSaves();
    manager->lastEventTime = DateTime::FromCalendar(2026, 3, 14, 9, 30, 0);
    manager->Save();
    Flush();
    EXPECT_EQ(services.log.Lines().back(), "saved3/14/2026 9:30:00 AM");
    for (const std::string_view file : {SaveFile::ToDoList, SaveFile::LastEventTime})
        EXPECT_FALSE(Exists(file)) << file;
    EXPECT_FALSE(services.preferences.HasKey("daysCount"));
}

TEST_F(ControllerSaveTest, AListFileHoldingADateTimeIsATypeError) {
    manager->Save();
    Flush();
    Serializer::Save(Folder(), SaveFile::ToDoList, DateTime(someTicks));
    EXPECT_THROW(manager->Load(), NrbfTypeError);
    EXPECT_TRUE(List().empty());
}

} // namespace
} // namespace tevik::test
