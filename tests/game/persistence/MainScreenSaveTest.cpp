#include "engine/scene/Label.h"
#include "game/components/TextManager.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveRecovery.h"
#include "game/persistence/Serializer.h"
#include "game/todolist/MainScreenFixture.h"

#include <map>

namespace tevik::testing {
namespace {

class MainScreenSaveTest : public MainScreenFixture {
protected:
    // The language flag is process-wide; later tests find it as the fixture leaves it.
    ~MainScreenSaveTest() override { StableButtons::language = 0; }

    // The text of the named label in the last pop-up opened.
    std::string PopUpText(const std::string& child) {
        GameObject* popUp = manager->textManager->pop_UpHolder;
        if (!popUp || !popUp->FindChild(child)) return "(no pop-up)";
        return popUp->FindChild(child)->GetComponentInChildren<Label>()->text;
    }
};

// On the shipped main screen: the player reads, in the phone's language, that the saved game
// could not be read.
TEST_F(MainScreenSaveTest, ThePlayerIsToldInTheirLanguage) {
    const std::pair<int, std::pair<const char*, const char*>> languages[] = {
        {0, {SaveRecovery::UnreadableTextEn, SaveRecovery::UnreadableTitleEn}},
        {1, {SaveRecovery::UnreadableTextTr, SaveRecovery::UnreadableTitleTr}},
    };
    OpenMain();
    for (const auto& [flag, texts] : languages) {
        GameUnderWay();
        StableButtons::language = flag;
        manager->textManager->popupCount = 0;
        EXPECT_FALSE(SaveRecovery::LoadOrRecover(*manager)) << "there is no save at all";
        EXPECT_EQ(PopUpText("Pop Up Text"), texts.first);
        EXPECT_EQ(PopUpText("TopicHolder"), texts.second);
        EXPECT_FALSE(services.preferences.HasKey(PreferenceKeys::Started));
    }
}

// A press of "8 Hours" adds sixteen half hours of sleep, each addition saving; the disk sees one
// write of each file, at the end of the frame, holding all sixteen.
TEST_F(MainScreenSaveTest, APressOfEightHoursWritesEachFileOnceAtTheEndOfTheFrame) {
    OpenAndStart();
    std::map<std::string, int> writes;
    services.dataFolder.SetFaultHook([&](DiskDataFolder::WriteStep step, const std::string& path) {
        writes[path] += step == DiskDataFolder::WriteStep::Create;
        return 0;
    });
    Press("/ToDoPanel/Sleep8");
    EXPECT_EQ(LogCount("saved" + manager->lastEventTime.ToString(Culture::English)), 16);
    EXPECT_TRUE(writes.empty()) << "nothing is written inside the frame";

    Frame();
    for (const SaveFile& file : SaveFiles)
        EXPECT_EQ(writes[Serializer::PathOf(services.dataFolder, file.name)], 1) << file.name;
    const auto saved =
        Serializer::Load<std::shared_ptr<ActionList>>(services.dataFolder, SaveFile::ToDoList);
    ASSERT_EQ(saved->size(), 16u);
    EXPECT_EQ(saved->back()->actualAction, Actions::sc4Sleeping);
}

// A completed action is saved by nothing until the next edit; quitting saves it, and so does
// leaving the foreground, where the system may end the game without a quit.
TEST_F(MainScreenSaveTest, QuittingOrLeavingTheForegroundSavesWhatTheClockCompleted) {
    const std::pair<const char*, void (Runtime::*)()> ways[] = {
        {"quitting", &Runtime::Shutdown}, {"leaving the foreground", &Runtime::Suspend}};
    for (const auto& [way, leave] : ways) {
        OpenAndStart();
        manager->AddToList(Actions::kt3Music);
        manager->AddToList(Actions::kt6ReadingBook);
        Frame();
        services.clock.Set(At(10, 31));
        Frame();
        ASSERT_EQ(List().size(), 1u) << "the clock completed the first action";

        ((*runtime).*leave)();
        for (const SaveFile& file : SaveFiles)
            EXPECT_TRUE(services.dataFolder.Exists(Serializer::PathOf(services.dataFolder, file.name)))
                << way << ": " << file.name;
        EXPECT_EQ(services.preferences.Entries().size(), PreferenceKeys::Count) << way;
        const auto saved =
            Serializer::Load<std::shared_ptr<ActionList>>(services.dataFolder, SaveFile::ToDoList);
        ASSERT_EQ(saved->size(), 1u) << way;
        EXPECT_EQ(saved->front()->actualAction, Actions::kt6ReadingBook) << way;
        services.clock.Set(At(10, 0));
    }
}

// A quit between the main screen's building and its first frame must not write the new
// screen's empty list over the saved game.
TEST_F(MainScreenSaveTest, QuittingBeforeTheFirstFrameKeepsTheSavedGame) {
    OpenAndStart();
    manager->AddToList(Actions::kt3Music);
    Frame();
    GameUnderWay();
    runtime->OpenScreen(kMainScreen);
    runtime->Shutdown();
    const auto saved =
        Serializer::Load<std::shared_ptr<ActionList>>(services.dataFolder, SaveFile::ToDoList);
    EXPECT_EQ(saved->size(), 1u);
}

} // namespace
} // namespace tevik::testing
