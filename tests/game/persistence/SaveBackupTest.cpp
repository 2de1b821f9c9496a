#include "DiskGame.h"
#include "engine/services/TempDataFolder.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveGenerations.h"
#include "game/persistence/SaveRecovery.h"
#include "game/persistence/Serializer.h"
#include "game/screens/StableButtons.h"
#include "game/simulation/NewAnatolianStats.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

using test::DiskGame;

Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

class SaveBackupTest : public testing::Test {
protected:
    ~SaveBackupTest() override { StableButtons::language = 0; }

    // A game saved, opened at 11:35 (whose catch-up keeps that save as backup 1) and quit.
    void PlayAndQuit() {
        DiskGame::SaveAGame(path);
        DiskGame game(path);
        game.OpenMain();
        game.Frame();
        game.runtime->Shutdown();
    }

    TempDataFolder folder;
    std::string path = folder.PathText();
};

// Each of the seven files damaged in turn: the whole damaged save is kept aside, backup 1 is
// restored and loaded, and the player reads which day and time came back, in their language.
TEST_F(SaveBackupTest, ADamagedFileBringsBackTheNewestBackupThatReads) {
    for (const std::string& damaged : SaveGenerations::FileNames()) {
        for (const std::string& name : folder.Names(path))
            std::filesystem::remove_all(path + name);
        PlayAndQuit();
        const FileSet before = SaveGenerations::Read(folder, path);
        folder.Replace(path + damaged, B("not a save"));

        const bool turkish = damaged == XmlPreferenceStore::FileName;
        DiskGame game(path);
        game.language = FixedLanguage(turkish ? "tr" : "en");
        game.OpenMain();
        game.Frame();
        EXPECT_TRUE(game.Logged("restored backup 1")) << damaged;
        EXPECT_TRUE(game.preferences.HasKey(PreferenceKeys::Started)) << damaged;
        EXPECT_EQ(game.manager->doList->actions->size(), 2u)
            << damaged << ": the backup's four actions, two of them caught up again";
        const SaveGenerations::Summary summary{0, DiskGame::At(9, 0), 4};
        EXPECT_EQ(game.PopUpTextTitled(turkish ? SaveRecovery::RestoredTitleTr
                                               : SaveRecovery::RestoredTitleEn),
                  SaveRecovery::RestoredText(summary, turkish))
            << damaged;

        // The damaged save, every file as it was: the unreadable one beside its old name, the
        // rest together in damaged-1/.
        for (const auto& [file, bytes] : before) {
            const std::string name = file.substr(path.size());
            const std::string kept =
                name == damaged ? path + name + ".damaged-1" : path + "damaged-1/" + name;
            EXPECT_EQ(folder.Read(kept), name == damaged ? B("not a save") : bytes) << kept;
        }
    }
}

// A backup is made at the first save of each new day (holding that save) and kept five deep,
// the oldest going first; a long absence caught up at once makes one, not one a day.
TEST_F(SaveBackupTest, OneBackupADayAndOneACatchUpFiveKept) {
    DiskGame::SaveAGame(path);
    DiskGame game(path);
    game.clock.Set(DiskGame::At(11, 35).AddMinutes(10 * 24 * 60)); // ten days away
    game.OpenMain();
    game.Frame();
    EXPECT_EQ(SaveGenerations::Numbers(folder), std::vector<int>{1});
    NewAnatolianStats& stats = *game.runtime->FindComponent<NewAnatolianStats>();
    ASSERT_GT(stats.daysCount, 10 * NewAnatolianStats::StepsPerDay) << "the catch-up ran";

    for (int day = 1; day <= 6; ++day) {
        stats.daysCount += NewAnatolianStats::StepsPerDay;
        for (int save = 0; save < 2; ++save) {
            game.manager->Save();
            game.Frame();
        }
        const std::string newest =
            SaveGenerations::Root(folder, SaveGenerations::Numbers(folder).back());
        EXPECT_EQ(SaveGenerations::Read(folder, newest),
                  SaveGenerations::Moved(SaveGenerations::Read(folder, path), path, newest))
            << "day " << day << ": the backup holds that day's first save";
    }
    EXPECT_EQ(SaveGenerations::Numbers(folder), (std::vector<int>{3, 4, 5, 6, 7}));
}

// With no backup that reads, the game starts anew, and nothing that could be read is lost.
TEST_F(SaveBackupTest, WithoutAReadableBackupANewGameStartsAndKeepsTheDamagedSave) {
    PlayAndQuit();
    const FileSet before = SaveGenerations::Read(folder, path);
    folder.Replace(path + std::string(SaveFile::LastEventTime), B("broken"));
    folder.Replace(SaveGenerations::Root(folder, 1) + std::string(SaveFile::ToDoList), B("broken"));
    DiskGame game(path);
    game.OpenMain();
    game.Frame();
    EXPECT_FALSE(game.preferences.HasKey(PreferenceKeys::Started));
    EXPECT_TRUE(game.Logged("backup 1 could not be read: \\todolisttimes: "));
    EXPECT_EQ(game.PopUpsTitled(SaveRecovery::UnreadableTitleEn), 1);
    for (const auto& [file, bytes] : before) {
        const std::string name = file.substr(path.size());
        if (name == SaveFile::LastEventTime) continue;
        EXPECT_EQ(folder.Read(path + "damaged-1/" + name), bytes) << name;
    }
}

} // namespace
} // namespace tevik
