/*
 * Checks the start screen: which language its titles take, when the start button changes the
 * screen, and what erasing the game removes. The scene is a cut-down start screen with an empty
 * second screen to move on to. Preferences and the system language have to be set before the
 * screen opens, because the titles are settled in its first frame.
 */
#include "engine/scene/Image.h"
#include "game/screens/ResetPref.h"
#include "game/screens/StartingScene.h"
#include "game/settings/PlayerSettings.h"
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

// Holds a single named object, enough to tell that the second screen has really been built.
const char* kOtherScreen = R"({"objects": [{"name": "Main"}]})";

class StartScreenTest : public test::GameScreenFixture {
protected:
    // Called by each test and not from the constructor, so that a test can prepare its preferences
    // first.
    void OpenStart() {
        OpenScreens({kStartScreen, kOtherScreen});
        runtime->RunFrame(0.02f);
    }
};

// The start screen sets the flag as it opens, so a first launch (no main screen yet) already
// speaks the player's language: the chosen one, else the system's; a language given for the
// run stands above both.
TEST_F(StartScreenTest, TitlesFollowTheChosenOrTheSystemLanguageFromTheFirstLaunch) {
    struct Case {
        const char* system;
        FixedLanguage::Strength strength;
        int chosen; // -1: never chosen
        const char* title;
    };
    const auto System = FixedLanguage::Strength::System;
    const auto Override = FixedLanguage::Strength::Override;
    // A stored 0 follows the system, 1 is Turkish and 2 is English. A system language that is
    // neither, such as "de", falls back to English, and an override wins even over an opposite
    // choice.
    for (const Case& c : {Case{"en", System, -1, "en.svg"}, Case{"tr", System, -1, "tr.svg"},
                          Case{"de", System, -1, "en.svg"}, Case{"tr", System, 2, "en.svg"},
                          Case{"en", System, 1, "tr.svg"}, Case{"en", System, 0, "en.svg"},
                          Case{"en", Override, 1, "en.svg"}, Case{"tr", Override, 2, "tr.svg"}}) {
        SCOPED_TRACE(std::string(c.system) + " " + std::to_string(c.chosen));
        StableButtons::language = 1; // as at process start
        services.language = FixedLanguage(c.system, c.strength);
        // Clears what the previous case stored; otherwise a case marked -1 would still find a
        // chosen language.
        services.preferences.DeleteAll();
        if (c.chosen >= 0) services.preferences.SetInt(PlayerSettings::LanguageKey, c.chosen);
        OpenStart();
        EXPECT_EQ(Get<Image>("/Title").picture, c.title);
        EXPECT_EQ(Get<Image>("/LilTitle").picture, "lil_" + std::string(c.title));
    }
}

TEST_F(StartScreenTest, StartOpensTheMainScreenAtTheEndOfTheFrame) {
    OpenStart();
    Get<StartingScene>("/Start").StartGame();
    // The request only takes effect when the frame ends, so the start screen is still current
    // right after the call.
    EXPECT_EQ(runtime->CurrentScreen(), 0);
    runtime->RunFrame(0.02f);
    EXPECT_EQ(runtime->CurrentScreen(), 1);
    EXPECT_NE(runtime->Find("/Main"), nullptr);
}

TEST_F(StartScreenTest, EraseEmptiesTheSharedListWithANewListObject) {
    OpenStart();
    // Asks for the slot by the name and type that the scene uses, and so gets the list the start
    // screen works on. The slot's pointer is untyped, hence the cast.
    auto list = std::static_pointer_cast<ToDoList>(
        runtime->AssetSlot("ToDoList", typeid(ToDoList), [] { return std::make_shared<ToDoList>(); }));
    list->actions->push_back(std::make_shared<ActionHolder>());
    // Holding a second pointer keeps the old list alive after the erase. Its one record must still
    // be there, since erasing swaps in a new list and does not clear the old one.
    const auto old = list->actions;
    Get<StartingScene>("/Start").DeleteKey();
    EXPECT_TRUE(list->actions->empty());
    EXPECT_NE(list->actions, old);
    EXPECT_EQ(old->size(), 1u);
}

TEST_F(StartScreenTest, ForgettingTheGameRemovesOnlyTheStartedKey) {
    services.preferences.SetInt("Started", 1);
    // An unrelated entry, there to show that forgetting the game leaves other preferences alone.
    services.preferences.SetInt("money", 12);
    OpenStart();
    Get<ResetPref>("/Forget").DeleteKey();
    EXPECT_FALSE(services.preferences.HasKey("Started"));
    EXPECT_EQ(services.preferences.GetInt("money"), 12);
}

} // namespace
} // namespace tevik
