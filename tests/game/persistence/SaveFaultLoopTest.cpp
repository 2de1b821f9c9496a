#include "DiskGame.h"
#include "engine/services/TempDataFolder.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveFailureNotice.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveGenerations.h"
#include "game/persistence/Serializer.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>

namespace tevik {
namespace {

namespace fs = std::filesystem;
using test::DiskGame;

// What the fault hook throws in place of the process dying.
struct Crash {};

// Counts the data folder's file operations; the chosen one crashes the process or fails with
// a disk error. After a crash every later operation throws as well: nothing runs after it.
class FaultPlan {
public:
    enum class Mode { Count, Crash, Fail };

    void Arm(Mode mode, int at) {
        mode_ = mode;
        at_ = at;
        count_ = 0;
        crashed_ = false;
    }
    int Count() const { return count_; }

    int operator()(DiskDataFolder::WriteStep, const std::string&) {
        if (crashed_) throw Crash{};
        if (++count_ != at_ || mode_ == Mode::Count) return 0;
        if (mode_ == Mode::Fail) return EIO;
        crashed_ = true;
        throw Crash{};
    }

private:
    Mode mode_ = Mode::Count;
    int at_ = 0;
    int count_ = 0;
    bool crashed_ = false;
};

// Every file a save consists of, backups included, by path inside the folder; a missing save
// file has no bytes. Temporaries and the commit record are no part of it.
using SaveSet = std::map<std::string, std::optional<std::string>>;

SaveSet ReadSave(const std::string& folder) {
    SaveSet set;
    for (const SaveFile& file : SaveFiles)
        set[std::string(file.name)] = std::nullopt;
    set[XmlPreferenceStore::FileName] = std::nullopt;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.find(".tmp-") != std::string::npos ||
            name == DiskDataFolder::RecordName) {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        set[entry.path().string().substr(folder.size())] = bytes.str();
    }
    return set;
}

// Names in the folder tree that a finished commit never leaves: temporaries and the record.
std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos || name == DiskDataFolder::RecordName)
            found.push_back(name);
    }
    return found;
}

// One way the game saves: what leads up to it, and the save itself.
struct SavePoint {
    const char* name;
    const char* testName;
    std::function<void(DiskGame&)> before;
    std::function<void(DiskGame&)> save;
};

const SavePoint savePoints[] = {
    {"the catch-up's save", "CatchUp", [](DiskGame&) {}, [](DiskGame& game) { game.Frame(); }},
    {"8 Hours", "EightHours", [](DiskGame& game) { game.Frame(); },
     [](DiskGame& game) {
         game.Press("/ToDoPanel/Sleep8");
         game.Frame();
     }},
    {"the save on quit", "Quit",
     [](DiskGame& game) {
         game.Frame();
         game.clock.Set(DiskGame::At(12, 5)); // completes an action: only a quit saves that
         game.Frame();
     },
     [](DiskGame& game) { game.runtime->Shutdown(); }},
};

// A game saved with two actions due by 11:35 and two later ones, in a folder that the loop
// copies afresh for every run.
class SaveFaultLoopTest : public testing::TestWithParam<SavePoint> {
protected:
    SaveFaultLoopTest() { DiskGame::SaveAGame(base); }

    void FreshRun() {
        fs::remove_all(run);
        fs::copy(base, run, fs::copy_options::recursive);
    }

    // The save that the save point writes when nothing goes wrong, and how many file
    // operations it takes.
    std::pair<SaveSet, int> CleanRun(const SavePoint& point) {
        FreshRun();
        FaultPlan plan;
        DiskGame game(run);
        game.OpenMain();
        point.before(game);
        game.folder.SetFaultHook(std::ref(plan));
        point.save(game);
        return {ReadSave(run), plan.Count()};
    }

    // A fresh start over the folder finds one whole save, loads it and leaves nothing behind.
    SaveSet StartOver(const std::string& context) {
        DiskGame fresh(run);
        const SaveSet found = ReadSave(run);
        EXPECT_EQ(Leftovers(run), std::vector<std::string>{}) << context;
        fresh.OpenMain();
        fresh.Frame();
        EXPECT_FALSE(fresh.Logged("could not be read")) << context;
        return found;
    }

    TempDataFolder scratch;
    std::string base = scratch.PathText() + "base/";
    std::string run = scratch.PathText() + "run/";
};

// A crash at every file operation of the save: the next start finds the whole old save or the
// whole new one (the list, the timestamps, every preference key and the backups), never a
// mixture.
TEST_P(SaveFaultLoopTest, ACrashAtAnyOperationLeavesTheWholeOldOrTheWholeNewSave) {
    {
        const SavePoint& point = GetParam();
        const auto [newSave, operations] = CleanRun(point);
        ASSERT_GT(operations, 20) << point.name;
        int foundNew = 0;
        for (int k = 1; k <= operations; ++k) {
            const std::string context = std::string(point.name) + ", crash at operation " +
                                        std::to_string(k) + " of " + std::to_string(operations);
            FreshRun();
            SaveSet oldSave;
            {
                DiskGame game(run);
                game.OpenMain();
                point.before(game);
                oldSave = ReadSave(run);
                FaultPlan plan;
                plan.Arm(FaultPlan::Mode::Crash, k);
                game.folder.SetFaultHook(std::ref(plan));
                EXPECT_THROW(point.save(game), Crash) << context;
            }
            ASSERT_NE(oldSave, newSave) << point.name;
            const SaveSet found = StartOver(context);
            EXPECT_TRUE(found == oldSave || found == newSave) << context;
            foundNew += found == newSave;
        }
        // Once the commit record is down, the new save wins.
        EXPECT_GT(foundNew, 0) << point.name;
        EXPECT_LT(foundNew, operations) << point.name;
    }
}

// A disk error at every file operation of the save: the game plays on, the log names the file and
// the error, the player sees one pop-up, and the next save succeeds. A failed save on quit is tried
// once more.
TEST_P(SaveFaultLoopTest, ADiskErrorAtAnyOperationKeepsTheGameGoingAndTheNextSaveSucceeds) {
    {
        const SavePoint& point = GetParam();
        const auto [newSave, operations] = CleanRun(point);
        const std::string look = scratch.PathText() + "look/";
        int keptOld = 0;
        const bool quitting = std::string_view(point.name) == "the save on quit";
        for (int k = 1; k <= operations; ++k) {
            const std::string context = std::string(point.name) + ", disk error at operation " +
                                        std::to_string(k) + " of " + std::to_string(operations);
            FreshRun();
            Bytes listAfterNextSave;
            {
                DiskGame game(run);
                game.OpenMain();
                point.before(game);
                const SaveSet oldSave = ReadSave(run);
                FaultPlan plan;
                plan.Arm(FaultPlan::Mode::Fail, k);
                game.folder.SetFaultHook(std::ref(plan));
                EXPECT_NO_THROW(point.save(game)) << context;
                EXPECT_TRUE(game.Logged("save failed: " + run)) << context;
                EXPECT_TRUE(game.Logged("Input/output error")) << context;
                if (quitting) {
                    EXPECT_TRUE(game.Logged("trying once more")) << context;
                    listAfterNextSave = Bytes(newSave.at(std::string(SaveFile::ToDoList))->begin(),
                                              newSave.at(std::string(SaveFile::ToDoList))->end());
                } else {
                    EXPECT_EQ(game.PopUpsTitled(SaveFailureNotice::TitleEn), 1) << context;
                    // What a start would find now: the old save, or the new one when the
                    // failure came after the commit was decided.
                    fs::remove_all(look);
                    fs::copy(run, look, fs::copy_options::recursive);
                    { DiskDataFolder recovered(look); }
                    const SaveSet now = ReadSave(look);
                    EXPECT_TRUE(now == oldSave || now == newSave) << context;
                    keptOld += now == oldSave;
                    EXPECT_NO_THROW(game.Frame()) << context;
                    game.manager->AddToList(Actions::kt3Music);
                    game.Frame();
                    listAfterNextSave = Serializer::Encode(*game.manager->doList->actions);
                }
            }
            const SaveSet found = StartOver(context);
            const std::string& list = *found.at(std::string(SaveFile::ToDoList));
            EXPECT_EQ(Bytes(list.begin(), list.end()), listAfterNextSave) << context;
        }
        if (!quitting) {
            EXPECT_GT(keptOld, operations / 2) << point.name;
        }
    }
}

// The catch-up keeps the save it started from as a backup, in the same commit.
TEST_F(SaveFaultLoopTest, TheCatchUpsSaveKeepsTheLoadedSaveAsABackup) {
    const SaveSet loaded = ReadSave(base);
    const SaveSet saved = CleanRun(savePoints[0]).first;
    for (const std::string& name : SaveGenerations::FileNames())
        EXPECT_EQ(saved.at("backups/1/" + name), loaded.at(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(SavePoints, SaveFaultLoopTest, testing::ValuesIn(savePoints),
                         [](const auto& info) { return std::string(info.param.testName); });

} // namespace
} // namespace tevik
