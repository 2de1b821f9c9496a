/*
 * Drives the ActionsButton menu in a small JSON scene and checks which objects are shown and which
 * animator states are entered. The fixture opens the scene and keeps a pointer to the menu; tests
 * call its Open methods with true to show a level or false to hide it, then read the result
 * through Shown or the animators. Opening a level hides the others and the sleep buttons and
 * starts animations, while closing touches only its own level. The last test reaches the menu
 * through button clicks instead.
 */
#include "engine/scene/Animator.h"
#include "game/screens/ActionsButton.h"
#include "support/GameScreenFixture.h"

namespace tevik {
namespace {

// An animator whose states are named after its flags, as the menu's buttons have them.
std::string AnimatorNode(const std::vector<std::string>& states) {
    std::string parameters, list;
    for (const auto& state : states) {
        // The comma operator keeps both appends under the one condition, so the two lists get
        // their separators together from the second state on.
        if (!parameters.empty()) parameters += ',', list += ',';
        parameters += '"' + state + '"';
        list += R"({"name": ")" + state + R"(", "when": [")" + state + R"("]})";
    }
    // For the single state Reading this gives parameters ["Reading"] and one state of that name,
    // entered when the flag Reading is set.
    return R"({"type": "Animator", "parameters": [)" + parameters + R"(], "states": [)" + list +
           "]}";
}

const std::vector<std::string> kEntranceStates{
    "A_AnimationTop",      "A_AnimationMidLeft",    "A_AnimationMidRight",   "A_AnimationLowLeft",
    "A_AnimationLowRight", "A_AnimationLowestLeft", "A_AnimationLowestRight"};

// The ten panels and sleep buttons start inactive, so whatever a test finds showing was switched
// on during that test. Top stands in two entrance fields and Low in one, which lets a test see the
// order in which fields are played. Each object before Menu ends in a comma because Menu closes
// the array.
std::string MenuScene() {
    std::string objects;
    for (const char* name :
         {"Cat0", "Cat1", "Kt", "Sc", "Out", "Online", "News", "News2", "Sleep8", "Sleep4"})
        objects += R"({"name": ")" + std::string(name) + R"(", "active": false},)";
    objects += R"({"name": "Book", "components": [)" + AnimatorNode({"Reading"}) + "]},";
    objects += R"({"name": "Note", "components": [)" + AnimatorNode({"Music"}) + "]},";
    objects += R"({"name": "Top", "components": [)" + AnimatorNode(kEntranceStates) + "]},";
    objects += R"({"name": "Low", "components": [)" + AnimatorNode(kEntranceStates) + "]},";
    return R"({"objects": [)" + objects +
           R"({"name": "Menu", "components": [{"type": "ActionsButton",
                "readingBook": "/Book", "music": "/Note",
                "sleepHourButtons": ["/Sleep8", "/Sleep4"],
                "categoryObjects": ["/Cat0", "/Cat1"],
                "killingTimes": ["/Kt"], "selfCare": ["/Sc"], "outs": ["/Out"],
                "onlines": ["/Online"], "news": ["/News", "/News2"],
                "topFieldObjects": ["/Top"], "lowestRightFieldObjects": ["/Top", "/Low"],
                "midLeftFieldObjects": []}]}]})";
}

class ActionMenuTest : public test::GameScreenFixture {
protected:
    ActionMenuTest() {
        Open(MenuScene());
        menu = &Get<ActionsButton>("/Menu");
    }
    // The names of the menu objects now shown.
    std::vector<std::string> Shown() const {
        // Names come out in this fixed order, not the order of opening, so expected lists must
        // follow it. An object added to MenuScene is invisible to the tests until it is named here
        // too.
        std::vector<std::string> shown;
        for (const char* name :
             {"Cat0", "Cat1", "Kt", "Sc", "Out", "Online", "News", "News2", "Sleep8", "Sleep4"})
            if (Object(std::string("/") + name).ActiveSelf()) shown.emplace_back(name);
        return shown;
    }
    void ShowSleepButtons() const {
        Object("/Sleep8").SetActive(true);
        Object("/Sleep4").SetActive(true);
    }

    ActionsButton* menu = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ActionMenuTest, OpeningAnyLevelLeavesOnlyThatLevelShowing) {
    struct Case {
        const char* what;
        void (ActionsButton::*open)(bool);
        Names shown;
    };
    const Case cases[] = {
        {"categories", &ActionsButton::OpenCategories, {"Cat0", "Cat1"}},
        {"killing time", &ActionsButton::OpenKillingTimes, {"Kt"}},
        {"self-care", &ActionsButton::OpenSelfCare, {"Sc"}},
        {"going out", &ActionsButton::OpenOuts, {"Out"}},
        {"online", &ActionsButton::OpenOnline, {"Online"}},
        {"news", &ActionsButton::OpenNews, {"News", "News2"}},
    };
    // From every level to every level, the sleep buttons showing each time.
    for (const Case& from : cases) {
        // Six levels make 36 pairs, including a level followed by itself: reopening must keep it
        // showing and still hide the sleep buttons.
        for (const Case& to : cases) {
            (menu->*from.open)(true);
            // This has to come after the first level is opened, since that call hides the sleep
            // buttons again.
            ShowSleepButtons();
            (menu->*to.open)(true);
            EXPECT_EQ(Shown(), to.shown) << from.what << " then " << to.what;
        }
    }
}

TEST_F(ActionMenuTest, ClosingAPanelLeavesTheRestAsItWas) {
    menu->OpenCategories(true);
    ShowSleepButtons();
    // News is not open here, so closing it must change nothing: unlike opening, it leaves the
    // categories and the sleep buttons alone.
    menu->OpenNews(false);
    EXPECT_EQ(Shown(), (Names{"Cat0", "Cat1", "Sleep8", "Sleep4"}));
    menu->OpenOuts(true);
    // Closing the level that is open leaves nothing showing; the categories that were open earlier
    // do not come back.
    menu->OpenOuts(false);
    EXPECT_TRUE(Shown().empty());
    menu->OpenSelfCare(true);
    menu->OpenCategories(false);
    EXPECT_EQ(Shown(), (Names{"Sc"}));
}

TEST_F(ActionMenuTest, CloseAllHidesEveryLevelAndTheSleepButtons) {
    menu->OpenKillingTimes(true);
    ShowSleepButtons();
    menu->CloseAll();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ActionMenuTest, OpeningALevelRestartsTheEntranceAnimations) {
    auto& top = Get<Animator>("/Top");
    auto& low = Get<Animator>("/Low");
    menu->OpenOnline(true);
    // The same button in two fields ends in the state of the later field.
    EXPECT_EQ(top.CurrentState(), "A_AnimationLowestRight");
    EXPECT_EQ(low.CurrentState(), "A_AnimationLowestRight");
    // Idle is not among the states the scene defines; it is what the animator reports while no
    // flag has moved it. Only opening the killing-time level sets off the book and the note.
    EXPECT_EQ(Get<Animator>("/Book").CurrentState(), "Idle");
    menu->OpenKillingTimes(true);
    EXPECT_EQ(Get<Animator>("/Book").CurrentState(), "Reading");
    EXPECT_EQ(Get<Animator>("/Note").CurrentState(), "Music");
}

TEST_F(ActionMenuTest, ClosingPlaysNoAnimation) {
    menu->OpenCategories(false);
    menu->OpenKillingTimes(false);
    menu->CloseAll();
    EXPECT_EQ(Get<Animator>("/Top").CurrentState(), "Idle");
    EXPECT_EQ(Get<Animator>("/Book").CurrentState(), "Idle");
}

TEST_F(ActionMenuTest, ButtonsReachTheMenuWithTheirFlag) {
    // The menu here is given the news list alone, so opening and closing must also work with its
    // other fields unset. The two buttons differ only in the argument they pass, and the panel
    // starts hidden so the first click has to change it.
    const std::string scene = R"({"objects": [{"name": "Panel", "active": false},
        {"name": "Menu", "components": [{"type": "ActionsButton", "news": ["/Panel"]}]},
        {"name": "Open", "components": [{"type": "Button", "onClick": [
            {"target": "/Menu", "component": "ActionsButton", "call": "OpenNews", "arg": true}]}]},
        {"name": "Close", "components": [{"type": "Button", "onClick": [
            {"target": "/Menu", "component": "ActionsButton", "call": "OpenNews", "arg": false}]}]}]})";
    Open(scene);
    runtime->Click(Object("/Open"));
    EXPECT_TRUE(Object("/Panel").ActiveSelf());
    runtime->Click(Object("/Close"));
    EXPECT_FALSE(Object("/Panel").ActiveSelf());
}

} // namespace
} // namespace tevik
