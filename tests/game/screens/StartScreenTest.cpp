#include "engine/scene/Image.h"
#include "game/screens/ResetPref.h"
#include "game/screens/StartingScene.h"
#include "support/GameScreenFixture.h"
#include "game/todolist/ToDoList.h"

namespace tevik {
namespace {

const char* kStartScreen = R"({"objects": [
    {"name": "Title", "components": [{"type": "Image"}]},
    {"name": "LilTitle", "components": [{"type": "Image"}]},
    {"name": "Start", "components": [{"type": "StartingScene", "list": "ToDoList",
        "title": "/Title", "lilTitle": "/LilTitle", "titleTr": "tr.svg", "titleEn": "en.svg",
        "lilTitleTr": "lil_tr.svg", "lilTitleEn": "lil_en.svg"}]},
    {"name": "Forget", "components": [{"type": "ResetPref"}]}]})";

const char* kOtherScreen = R"({"objects": [{"name": "Main"}]})";

class StartScreenTest : public test::GameScreenFixture {
protected:
    void OpenStart() {
        OpenScreens({kStartScreen, kOtherScreen});
        runtime->RunFrame(0.02f);
    }
};

TEST_F(StartScreenTest, TitlesFollowTheLanguageFlagAsTheScreenOpens) {
    StableButtons::language = 1;
    OpenStart();
    EXPECT_EQ(Get<Image>("/Title").picture, "tr.svg");
    EXPECT_EQ(Get<Image>("/LilTitle").picture, "lil_tr.svg");
    StableButtons::language = 0;
    OpenStart();
    EXPECT_EQ(Get<Image>("/Title").picture, "en.svg");
    EXPECT_EQ(Get<Image>("/LilTitle").picture, "lil_en.svg");
}

TEST_F(StartScreenTest, StartOpensTheMainScreenAtTheEndOfTheFrame) {
    OpenStart();
    Get<StartingScene>("/Start").StartGame();
    EXPECT_EQ(runtime->CurrentScreen(), 0);
    runtime->RunFrame(0.02f);
    EXPECT_EQ(runtime->CurrentScreen(), 1);
    EXPECT_NE(runtime->Find("/Main"), nullptr);
}

TEST_F(StartScreenTest, EraseEmptiesTheSharedListWithANewListObject) {
    OpenStart();
    auto list = std::static_pointer_cast<ToDoList>(
        runtime->AssetSlot("ToDoList", typeid(ToDoList), [] { return std::make_shared<ToDoList>(); }));
    list->actions->push_back(std::make_shared<ActionHolder>());
    const auto old = list->actions;
    Get<StartingScene>("/Start").DeleteKey();
    EXPECT_TRUE(list->actions->empty());
    EXPECT_NE(list->actions, old);
    EXPECT_EQ(old->size(), 1u);
}

TEST_F(StartScreenTest, ForgettingTheGameRemovesOnlyTheStartedKey) {
    services.preferences.SetInt("Started", 1);
    services.preferences.SetInt("money", 12);
    OpenStart();
    Get<ResetPref>("/Forget").DeleteKey();
    EXPECT_FALSE(services.preferences.HasKey("Started"));
    EXPECT_EQ(services.preferences.GetInt("money"), 12);
}

} // namespace
} // namespace tevik
