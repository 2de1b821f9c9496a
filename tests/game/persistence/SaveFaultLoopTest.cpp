#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Label.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/CapturedLog.h"
#include "engine/services/DiskDataFolder.h"
#include "engine/services/NotificationRecorder.h"
#include "engine/services/ScriptedRandom.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/SettableClock.h"
#include "engine/services/SystemLanguage.h"
#include "engine/services/TempDataFolder.h"
#include "engine/services/XmlPreferenceStore.h"
#include "game/GameComponents.h"
#include "game/components/TextManager.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveFailureNotice.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/Serializer.h"
#include "game/todolist/ToDoManager.h"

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

// The files of one whole save by name; a missing file has no bytes.
using SaveSet = std::map<std::string, std::optional<std::string>>;

SaveSet ReadSave(const std::string& folder) {
    SaveSet set;
    std::vector<std::string> names(SaveFiles.size());
    for (std::size_t i = 0; i < SaveFiles.size(); ++i)
        names[i] = SaveFiles[i].name;
    names.push_back(XmlPreferenceStore::FileName);
    for (const std::string& name : names) {
        std::ifstream file(folder + name, std::ios::binary);
        if (!file) {
            set[name] = std::nullopt;
            continue;
        }
        std::stringstream bytes;
        bytes << file.rdbuf();
        set[name] = bytes.str();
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

// The game as a start makes it over a folder on disk: the folder (which finishes or drops an
// interrupted commit), the preference file, and the shipped screens.
class DiskGame {
public:
    explicit DiskGame(const std::string& path) : folder(path), preferences(folder, log) {
        RegisterGameComponents(registry, dumps);
        runtime = std::make_unique<Runtime>(
            all, registry,
            std::vector<std::string>{TEVIK_ASSET_DIR "/scenes/start.json",
                                     TEVIK_ASSET_DIR "/scenes/main.json"});
    }
    ~DiskGame() { runtime.reset(); }

    static DateTime At(int hour, int minute) {
        return DateTime::FromCalendar(2026, 3, 14, hour, minute, 0);
    }

    void OpenMain() {
        runtime->OpenScreen(1);
        manager = runtime->FindComponent<ToDoManager>();
        texts = runtime->FindComponent<TextManager>();
    }
    void Frame() { runtime->RunFrame(1.0f / 60.0f); }
    void Press(const std::string& path) { runtime->Click(*runtime->Find(path)); }
    bool Logged(std::string_view part) const {
        for (const std::string& line : log.Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Pop-ups open under the canvas with this title.
    int PopUpsTitled(const std::string& title) const {
        int count = 0;
        texts->parentCanvas->VisitDepthFirst([&](GameObject& object) {
            const GameObject* topic = object.FindChild("TopicHolder");
            if (!topic || object.PendingDestroy()) return;
            const Label* label = topic->GetComponentInChildren<Label>();
            count += label && label->text == title;
        });
        return count;
    }

    SettableClock clock{At(11, 35)};
    ScriptedRandom random{std::make_unique<SeededRandom>(7)};
    CapturedLog log;
    DiskDataFolder folder;
    XmlPreferenceStore preferences;
    NotificationRecorder notifications;
    FixedLanguage language{"en"};
    SilentAudio audio;
    Services all{clock, random, log, preferences, folder, notifications, language, audio};
    ComponentRegistry registry;
    DumpRegistry dumps;
    std::unique_ptr<Runtime> runtime;
    ToDoManager* manager = nullptr;
    TextManager* texts = nullptr;
};

// One way the game saves: what leads up to it, and the save itself.
struct SavePoint {
    const char* name;
    std::function<void(DiskGame&)> before;
    std::function<void(DiskGame&)> save;
};

const SavePoint savePoints[] = {
    {"the catch-up's save", [](DiskGame&) {}, [](DiskGame& game) { game.Frame(); }},
    {"8 Hours", [](DiskGame& game) { game.Frame(); },
     [](DiskGame& game) {
         game.Press("/ToDoPanel/Sleep8");
         game.Frame();
     }},
    {"the save on quit",
     [](DiskGame& game) {
         game.Frame();
         game.clock.Set(DiskGame::At(12, 5)); // completes an action: only a quit saves that
         game.Frame();
     },
     [](DiskGame& game) { game.runtime->Shutdown(); }},
};

// A game saved at 10:00 with two actions due by 11:35 and two later ones, in a folder that the
// loop copies afresh for every run.
class SaveFaultLoopTest : public testing::Test {
protected:
    SaveFaultLoopTest() {
        DiskGame game(base);
        game.preferences.SetInt(PreferenceKeys::Started, 1);
        game.OpenMain();
        for (const auto& [action, hour, minute] :
             {std::tuple{Actions::kt3Music, 9, 30}, std::tuple{Actions::kt6ReadingBook, 10, 0},
              std::tuple{Actions::kt5PlayingGames, 12, 0}, std::tuple{Actions::kt3Music, 12, 30}}) {
            auto record = std::make_shared<ActionHolder>();
            record->actualAction = action;
            record->finishTime = DiskGame::At(hour, minute);
            game.manager->doList->actions->push_back(record);
        }
        game.manager->lastEventTime = DiskGame::At(9, 0);
        game.manager->Save();
        game.runtime->Suspend();
    }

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
// whole new one (the list, the timestamps and every preference key), never a mixture.
TEST_F(SaveFaultLoopTest, ACrashAtAnyOperationLeavesTheWholeOldOrTheWholeNewSave) {
    for (const SavePoint& point : savePoints) {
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
TEST_F(SaveFaultLoopTest, ADiskErrorAtAnyOperationKeepsTheGameGoingAndTheNextSaveSucceeds) {
    for (const SavePoint& point : savePoints) {
        const auto [newSave, operations] = CleanRun(point);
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
    }
}

} // namespace
} // namespace tevik
