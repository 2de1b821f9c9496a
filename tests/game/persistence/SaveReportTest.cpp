/*
 * Checks the two reports that SaveReport makes from a save folder alone: Dump, which turns the
 * save into JSON, and Check, which lists the reasons a game would not load. SaveAGame first writes
 * a full save, including the preference file, and each test then reads it as it is or after
 * damaging it. The last test runs the command line tool on the same kind of folder and looks only
 * at its exit status.
 */
#include "game/persistence/SaveReport.h"

#include "ControllerSaveFixture.h"
#include "engine/services/PreferenceXml.h"
#include "engine/services/XmlPreferenceStore.h"
#include "game/persistence/PreferenceKeys.h"

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace tevik::test {
namespace {

std::string PreferencesPath(const DataFolder& folder) {
    return folder.PathText() + XmlPreferenceStore::FileName;
}

void WritePreferences(DataFolder& folder, const std::string& text) {
    folder.Replace(PreferencesPath(folder), Bytes(text.begin(), text.end()));
}

// A free function taking the folder, because the damage functions in checkCases have no fixture to
// ask.
std::string Path(const DataFolder& folder, std::string_view file) {
    return Serializer::PathOf(folder, file);
}

class SaveReportTest : public ControllerSaveFixture {
protected:
    // A game under way saved whole, its preference entries in the file the store keeps.
    void SaveAGame() {
        Add(Actions::kt9WatchingSeries, someTicks, "Dizi", true);
        // Given no display name, unlike the first action, so that the dump has a null to show.
        Add(Actions::sc2EatingFood, someTicks + 7);
        SetTimes(someTicks);
        stats->isAddicted = false;
        manager->Save();
        Flush();
        services.preferences.SetInt(PreferenceKeys::Started, 1);
        // The reports read the folder and not the preference service, so the entries are written
        // out as XML. This comes last, so that the file holds both what the save stored and
        // "Started".
        WritePreferences(Folder(), WritePreferenceXml(services.preferences.Entries()));
    }
};

TEST_F(SaveReportTest, DumpShowsTheListTheTimestampsAndEveryEntry) {
    SaveAGame();
    const nlohmann::json dump = SaveReport::Dump(Folder());

    const nlohmann::json& list = dump.at("list");
    // The checks below index both elements, so a wrong size must end the test here.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].at("actualAction"), "kt9WatchingSeries");
    EXPECT_EQ(list[0].at("value"), 18);
    EXPECT_EQ(list[0].at("actionDisplayName"), "Dizi");
    EXPECT_EQ(list[0].at("AddictionAction"), true);
    // Ticks alone do not fix a moment in time, so the dump gives the kind with them. The two
    // checks further down expect Utc and Unspecified, which shows that each timestamp reports its
    // own kind.
    EXPECT_EQ(list[0].at("finishTime"), (nlohmann::json{{"ticks", someTicks}, {"kind", "Local"}}));
    EXPECT_TRUE(list[1].at("actionDisplayName").is_null());

    EXPECT_EQ(
        dump.at("timestamps").at("lastEventTime"),
        (nlohmann::json{{"file", "\\lasteventtime"}, {"ticks", someTicks + 1}, {"kind", "Local"}}));
    EXPECT_EQ(dump.at("timestamps").at("adWatchedTime").at("kind"), "Utc");
    EXPECT_EQ(dump.at("timestamps").at("specialAdTimes").at("kind"), "Unspecified");

    const nlohmann::json& entries = dump.at("preferences");
    EXPECT_EQ(entries.size(), PreferenceKeys::Count + 1) << "the 168 and \"Started\"";
    // Entries are an array and not an object, hence the search by key. An absent key gives a null
    // value, which fails the comparison that uses it.
    const auto entry = [&](const std::string& key) {
        for (const auto& e : entries) {
            if (e.at("key") == key) return e;
        }
        return nlohmann::json();
    };
    // The character's flag was set to false in SaveAGame, yet the stored entry is the int 1: the
    // entry is not a plain copy of the flag.
    EXPECT_EQ(entry("isAddicted"),
              (nlohmann::json{{"key", "isAddicted"}, {"kind", "int"}, {"value", 1}}));
    EXPECT_EQ(entry("leftWaterStok").at("kind"), "float");
}

TEST_F(SaveReportTest, DumpShowsAnUnreadableFileInItsPlace) {
    SaveAGame();
    Folder().Replace(Path(Folder(), SaveFile::ToDoList), Bytes{1, 2, 3});
    WritePreferences(Folder(), "<map><int/></map>");
    const nlohmann::json dump = SaveReport::Dump(Folder());
    EXPECT_TRUE(dump.at("list").contains("error"));
    EXPECT_TRUE(dump.at("preferences").at("error").get<std::string>().starts_with("line 1"));
    // Damage to the list and the preferences must not cost the rest of the dump: this timestamp
    // still shows its saved value, offset 4.
    EXPECT_EQ(dump.at("timestamps").at("InfoCooldown").at("ticks"), someTicks + 4);
}

// Damage to a sound save and the start of each reason expected from Check, in the order reported.
// An empty list means that the game would load.
struct CheckCase {
    const char* name;
    std::function<void(DataFolder&)> damage;
    std::vector<std::string> reasonsStartWith;
};

const CheckCase checkCases[] = {
    {"Sound", [](DataFolder&) {}, {}},
    {"NoPreferenceFile",
     [](DataFolder& folder) { folder.Delete(PreferencesPath(folder)); },
     {"no game under way: preferences.xml is missing"}},
    {"NotStarted",
     [](DataFolder& folder) {
         WritePreferences(folder, "<map><int name=\"money\" value=\"3\" /></map>");
     },
     {"no game under way: preferences.xml has no key \"Started\""}},
    {"StartedOnlyAsAString",
     [](DataFolder& folder) {
         // The key is there but holds a string, and the expected reason is the same as for a
         // missing key.
         WritePreferences(folder, "<map><string name=\"Started\">1</string></map>");
     },
     {"no game under way: preferences.xml has no key \"Started\""}},
    {"PreferencesDamaged",
     [](DataFolder& folder) { WritePreferences(folder, "<map>"); },
     {"preferences.xml could not be read: line 1"}},
    {"ListCutAndCooldownMissing",
     [](DataFolder& folder) {
         // Two files are harmed at once to show that Check goes on after the first problem. The
         // list's expected reason ends at the colon, as the rest is the decoder's own wording.
         folder.Replace(Path(folder, SaveFile::ToDoList), Bytes{0});
         folder.Delete(Path(folder, SaveFile::InfoCooldown));
     },
     {"\\todolisttimes: ", "\\InfoCooldown: the file is missing"}},
};

class SaveCheckReportTest : public SaveReportTest,
                            public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SaveCheckReportTest, SaysWhyTheGameWouldNotLoad) {
    SaveAGame();
    GetParam().damage(Folder());
    const std::vector<std::string> reasons = SaveReport::Check(Folder());
    // Extra reasons fail as well as missing ones, and the equal sizes keep the index below within
    // both lists.
    ASSERT_EQ(reasons.size(), GetParam().reasonsStartWith.size());
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        EXPECT_TRUE(reasons[i].starts_with(GetParam().reasonsStartWith[i])) << reasons[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, SaveCheckReportTest, ::testing::ValuesIn(checkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tool's exit status: 0 loadable, 1 not, 2 usage.
TEST_F(SaveReportTest, TheToolsExitStatusSaysTheVerdict) {
    const std::string tool = TEVIK_BINARY_DIR "/src/apps/tools/tevik-save";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "tevik-save is not built";
    const auto run = [&](const std::string& arguments) {
        // std::system returns a wait status, from which WEXITSTATUS takes the exit code. The
        // output is discarded, since only the code is compared.
        return WEXITSTATUS(std::system((tool + " " + arguments + " > /dev/null 2>&1").c_str()));
    };
    // The single quotes keep a path with spaces together as one argument for the shell.
    const std::string folderArgument = "'" + Folder().PathText() + "'";
    // No game has been saved yet, so the folder is not loadable.
    EXPECT_EQ(run("check " + folderArgument), 1);
    SaveAGame();
    EXPECT_EQ(run("check " + folderArgument), 0);
    EXPECT_EQ(run("dump " + folderArgument), 0);
    // A missing folder and an unknown command are both usage errors, even though the second names
    // a folder that would load.
    EXPECT_EQ(run("check"), 2);
    EXPECT_EQ(run("load " + folderArgument), 2);
}

} // namespace
} // namespace tevik::test
