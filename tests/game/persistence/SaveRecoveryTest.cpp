/*
 * Saves a whole game, harms it in a chosen way and checks whether SaveRecovery::LoadOrRecover
 * restores it or gives it up. SaveAGame writes the save and then changes the live values, so a
 * test can tell what was loaded from what merely stayed in memory. Bad content comes from the
 * damage functions, which work on the folder between the save and the recovery; read errors are
 * staged by the number of the read that fails. The outcome is read from three places: the
 * manager's state, the log and the files in the folder.
 */
#include "game/persistence/SaveRecovery.h"

#include "ControllerSaveFixture.h"
#include "game/persistence/PreferenceKeys.h"

#include <algorithm>

namespace tevik::test {
namespace {

class SaveRecoveryTest : public ControllerSaveFixture {
protected:
    // A game under way, saved whole: one action, timestamps of their own, the character's money.
    void SaveAGame() {
        Add(Actions::kt3Music, someTicks);
        SetTimes(someTicks);
        stats->money = 999;
        // The damage functions and staged read faults work on the files in the folder, so the save
        // has to be flushed before SaveAGame returns.
        manager->Save();
        Flush();
        services.preferences.SetInt(PreferenceKeys::Started, 1);
        // The running game moves on after the save, so a load has something to restore.
        SetTimes(someTicks + 100);
        // A money value of 999 after a load therefore means the character was read, and 3045 means
        // it was left alone.
        stats->money = 3045;
    }

    std::string Path(std::string_view file) { return Serializer::PathOf(Folder(), file); }

    // Matches a whole line. Lines that end in a decoder's or the system's reason need
    // LoggedStartingWith instead, as that ending differs with the damage.
    bool Logged(const std::string& line) const {
        const auto& lines = services.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool LoggedStartingWith(const std::string& start) const {
        const auto& lines = services.log.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.starts_with(start); });
    }
};

TEST_F(SaveRecoveryTest, ASoundSaveLoads) {
    SaveAGame();
    EXPECT_TRUE(SaveRecovery::LoadOrRecover(*manager));
    EXPECT_TRUE(services.preferences.HasKey(PreferenceKeys::Started));
    // SetTimes gives each timestamp its own small offset, here 1. The live value was moved on by
    // 100 ticks, so only the saved one equals someTicks + 1.
    EXPECT_EQ(manager->lastEventTime.Ticks(), someTicks + 1);
    EXPECT_EQ(stats->money, 999);
}

// One way to harm a save and what recovery should make of it. The returned files and the named
// ones can differ: a missing file is named in the log, but there is nothing to keep aside.
struct DamageCase {
    const char* name;
    // Damages the save; returns the files that should be kept aside, each with its bytes then.
    std::function<std::vector<std::pair<std::string_view, Bytes>>(DataFolder&)> damage;
    // The files the log should name.
    std::vector<std::string_view> named;
};

Bytes Garbage() {
    return Bytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
}

const DamageCase damageCases[] = {
    {"LastEventTimeMissing",
     [](DataFolder& folder) {
         // Nothing is left to move, so the list of kept files is empty while the log must still
         // name the file.
         Serializer::DeleteSave(folder, SaveFile::LastEventTime);
         return std::vector<std::pair<std::string_view, Bytes>>{};
     },
     {SaveFile::LastEventTime}},
    {"ListTruncated",
     [](DataFolder& folder) {
         const std::string path = Serializer::PathOf(folder, SaveFile::ToDoList);
         Bytes bytes = folder.Read(path);
         // The start of the file stays genuine and only the end is lost: 400 bytes would become
         // 200. The shortened bytes are returned, because recovery must keep the file as it found
         // it.
         bytes.resize(bytes.size() / 2);
         folder.Replace(path, bytes);
         return std::vector<std::pair<std::string_view, Bytes>>{{SaveFile::ToDoList, bytes}};
     },
     {SaveFile::ToDoList}},
    {"CooldownOfTheOtherKind",
     [](DataFolder& folder) {
         // The file is well formed but holds a list where a timestamp belongs, so the type of its
         // root gives it away and not broken bytes. It is read back to learn the exact bytes that
         // should be kept.
         Serializer::Save(folder, SaveFile::InfoCooldown, ActionList{});
         return std::vector<std::pair<std::string_view, Bytes>>{
             {SaveFile::InfoCooldown,
              folder.Read(Serializer::PathOf(folder, SaveFile::InfoCooldown))}};
     },
     {SaveFile::InfoCooldown}},
    {"EveryFileGarbage",
     [](DataFolder& folder) {
         std::vector<std::pair<std::string_view, Bytes>> kept;
         for (const SaveFile& file : SaveFiles) {
             folder.Replace(Serializer::PathOf(folder, file.name), Garbage());
             kept.emplace_back(file.name, Garbage());
         }
         return kept;
     },
     {SaveFile::ToDoList, SaveFile::LastEventTime, SaveFile::AdWatchTime,
      SaveFile::SpecialAdWatchTime, SaveFile::InfoCooldown, SaveFile::SpecialActionCooldown}},
};

// A fixture of its own, so that the plain TEST_F cases on SaveRecoveryTest are not tied to a
// parameter.
class DamagedSaveRecoveryTest : public SaveRecoveryTest,
                                public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSaveRecoveryTest, KeepsTheFilesAsideAndStartsAfresh) {
    SaveAGame();
    // The expected bytes are taken before recovery runs, since afterwards the files no longer have
    // their old names.
    const auto kept = GetParam().damage(Folder());

    EXPECT_FALSE(SaveRecovery::LoadOrRecover(*manager));

    EXPECT_FALSE(services.preferences.HasKey(PreferenceKeys::Started))
        << "the start goes on as a new game";
    EXPECT_TRUE(List().empty());
    for (const DateTime time :
         {manager->lastEventTime, manager->adWatchedTime, manager->specialAdTimes,
          manager->InfoCooldown, manager->SpecialActionCooldown}) {
        EXPECT_EQ(time, DateTime()) << "no timestamp of the unreadable game is left";
    }
    EXPECT_EQ(stats->money, 3045) << "the character is not read";
    for (const auto file : GetParam().named) {
        EXPECT_TRUE(LoggedStartingWith("save file " + std::string(file) + " could not be read: "))
            << file;
    }
    for (const auto& [file, bytes] : kept) {
        // The folder holds no earlier damaged files, so the numbering starts at 1.
        const std::string keptAs = Path(file) + ".damaged-1";
        EXPECT_TRUE(Logged("save file " + std::string(file) + " kept as " + keptAs));
        // Stops here if the file is absent, as the next line reads it.
        ASSERT_TRUE(Folder().Exists(keptAs)) << keptAs;
        EXPECT_EQ(Folder().Read(keptAs), bytes) << "kept as it was";
        // Together with the check above this shows a move and not a copy: the old name must be
        // free again.
        EXPECT_FALSE(Folder().Exists(Path(file)));
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveRecoveryTest, ::testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files set aside by an earlier recovery are never overwritten by a later one.
TEST_F(SaveRecoveryTest, ASecondRecoveryKeepsTheFirstOnesFiles) {
    // Each round saves a sound game over the free name and spoils it again, so round 1 must give
    // ".damaged-1" and round 2 ".damaged-2". The check after the loop shows that the first is
    // still there.
    for (int round = 1; round <= 2; ++round) {
        SaveAGame();
        Folder().Replace(Path(SaveFile::ToDoList), Garbage());
        EXPECT_FALSE(SaveRecovery::LoadOrRecover(*manager));
        EXPECT_TRUE(
            Folder().Exists(Path(SaveFile::ToDoList) + ".damaged-" + std::to_string(round)));
    }
    EXPECT_TRUE(Folder().Exists(Path(SaveFile::ToDoList) + ".damaged-1"));
}

// A read that fails once and then works is a passing fault: the game is loaded, not given up.
TEST_F(SaveRecoveryTest, APassingReadFaultLoadsOnTheSecondTry) {
    SaveAGame();
    // The numbers say which reads of this file fail, counted from 1. The load's read fails, the
    // check's read works, and the second load then succeeds.
    folder.FailReads(Path(SaveFile::AdWatchTime), {1});
    EXPECT_TRUE(SaveRecovery::LoadOrRecover(*manager));
    EXPECT_TRUE(services.preferences.HasKey(PreferenceKeys::Started));
    EXPECT_EQ(manager->adWatchedTime.Ticks(), someTicks + 2);
    EXPECT_EQ(stats->money, 999);
}

// Reads: the load's, the check's, the second load's.
TEST_F(SaveRecoveryTest, AFaultThatComesAndGoesIsGivenUpWithoutMovingAnything) {
    SaveAGame();
    // Read 1 fails the load, read 2 lets the check find the file sound, and read 3 fails the
    // second load. With no file found damaged, nothing may be renamed, and the log line speaks of
    // the saved game as a whole.
    folder.FailReads(Path(SaveFile::AdWatchTime), {1, 3});
    EXPECT_FALSE(SaveRecovery::LoadOrRecover(*manager));
    EXPECT_TRUE(
        LoggedStartingWith("the saved game could not be read: " + Path(SaveFile::AdWatchTime)));
    EXPECT_TRUE(Folder().Exists(Path(SaveFile::AdWatchTime)));
    EXPECT_FALSE(Folder().Exists(Path(SaveFile::AdWatchTime) + ".damaged-1"));
}

TEST_F(SaveRecoveryTest, AFileThatCannotBeReadAtAllIsKeptAside) {
    SaveAGame();
    // Here the load and the check both fail on the file, so it counts as unreadable and is moved,
    // unlike the case above where the check could read it.
    folder.FailReads(Path(SaveFile::AdWatchTime), {1, 2});
    EXPECT_FALSE(SaveRecovery::LoadOrRecover(*manager));
    EXPECT_TRUE(LoggedStartingWith("save file \\adwatchtime could not be read: " +
                                   Path(SaveFile::AdWatchTime)));
    EXPECT_TRUE(Folder().Exists(Path(SaveFile::AdWatchTime) + ".damaged-1"));
}

} // namespace
} // namespace tevik::test
