#include "apps/common/GameSetup.h"
#include "apps/common/PlayRecorder.h"
#include "engine/services/CapturedLog.h"
#include "engine/services/DiskDataFolder.h"
#include "engine/services/NotificationRecorder.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/TempDataFolder.h"
#include "engine/services/XmlPreferenceStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tevik {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        files[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

// A desktop session as main() wires it with --record: the game reads a clock the recorder
// sets from the wall clock (here one the test moves, as time passes on a desktop), and draws
// from a generator seeded as the desktop seeds it, through a journal.
struct DesktopSession {
    fs::path folder;
    SettableClock wall{DateTime::FromCalendar(2026, 5, 2, 21, 15, 3).AddTicks(4'321'987)};
    SettableClock gameClock;
    ScriptedRandom random{std::make_unique<SeededRandom>(0x5eed1234)};
    CapturedLog log;
    DiskDataFolder data;
    XmlPreferenceStore preferences{data, log};
    NotificationRecorder notifications;
    FixedLanguage language{"tr"};
    SilentAudio audio;
    Services services{gameClock, random, log, preferences, data, notifications, language, audio};
    GameSetup game{services, TEVIK_ASSET_DIR};
    std::ostringstream script;
    PlayRecorder recorder{script, game.Engine(), wall, gameClock, random};

    explicit DesktopSession(const fs::path& dataFolder) : folder(dataFolder), data(dataFolder.string() + "/") {
        game.Engine().SetInputObserver(&recorder);
    }
    Runtime& Engine() { return game.Engine(); }
    // Frames at a desktop's uneven display rate for `seconds` of wall time.
    void Frames(double seconds) {
        for (double passed = 0; passed < seconds;) {
            const float delta = 1.0f / 60.0f + static_cast<float>(Engine().FrameCount() % 7) * 0.0007f;
            wall.AdvanceSeconds(delta);
            passed += delta;
            Engine().RunFrame(delta);
        }
    }
    void Tap(const std::string& path) {
        GameObject* object = Engine().Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(Engine().Click(*object)) << path;
        Frames(0.4);
    }
};

// A few minutes at the desktop, recorded, replay in tevik-headless to the same character, the
// same list and the same saved files, byte for byte.
TEST(RecordedPlayTest, ARecordedDesktopSessionReplaysExactly) {
    TempDataFolder scratch;
    const fs::path root = scratch.PathText();
    const fs::path played = root / "played", start = root / "start", replayed = root / "replayed";
    fs::create_directories(played);
    DesktopSession session(played);
    fs::copy(played, start, fs::copy_options::recursive);
    session.recorder.Begin("tr", start.string());
    session.recorder.OpenScreen(0);
    session.Frames(1.5);
    session.Tap("/Start/StartButton");
    for (const char* page : {"Welcoming", "Bar_Energy", "Bar_Hunger", "Bar_Sleepiness", "Button_Info",
                             "Button_Todo", "Button_Mask", "CurrEvent", "Difficulty"})
        session.Tap(std::string("/Tutorial/Pop_Txt_Tut_") + page + "/Button");
    session.Tap("/Texts/PopUps/DifficultyQuestion/Yes Button");
    session.Tap("/ToDoPanel/MaskButton");
    for (const char* action : {"Out/out1FoodShopping", "KillingTime/kt3Music", "News/news1Web"}) {
        const std::string path = action;
        const std::string group = path.substr(0, path.find('/'));
        session.Tap("/Menu/MenuButton");
        session.Tap("/Menu/Categories/" + group);
        session.Tap("/Menu/" + path);
        session.Tap("/Menu/" + group + "/Close");
    }
    session.Frames(60);
    // The player looks away for half an hour twice: the first two actions finish.
    session.wall.AdvanceMinutes(31);
    session.Frames(30);
    session.wall.AdvanceMinutes(30);
    session.Frames(60);
    session.Engine().Suspend();
    session.Frames(5);
    const auto character = session.game.Dumps().Dump(session.Engine(), "character", "");
    const auto list = session.game.Dumps().Dump(session.Engine(), "list", "");
    ASSERT_EQ(character["hadGoneOut"], 1); // the trip out finished in the session
    session.Engine().Quit();
    session.Engine().Shutdown();

    std::string recorded = session.script.str();
    ASSERT_TRUE(recorded.ends_with("quit\n"));
    ASSERT_NE(recorded.find("queue int"), std::string::npos);
    recorded.insert(recorded.size() - 5, "dump character\ndump list\n");
    const fs::path scriptPath = root / "play.script";
    std::ofstream(scriptPath) << recorded;

    const fs::path output = root / "replay.jsonl";
    const std::string command = std::string(TEVIK_HEADLESS) + " --assets " + TEVIK_ASSET_DIR +
                                " --data-dir " + replayed.string() + "/ " + scriptPath.string() +
                                " > " + output.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream lines(output);
    std::string characterLine, listLine;
    std::getline(lines, characterLine);
    std::getline(lines, listLine);
    EXPECT_EQ(nlohmann::json::parse(characterLine)["value"], character);
    EXPECT_EQ(nlohmann::json::parse(listLine)["value"], list);
    EXPECT_EQ(FilesIn(replayed), FilesIn(played));
    EXPECT_FALSE(FilesIn(played).empty());
}

} // namespace
} // namespace tevik
