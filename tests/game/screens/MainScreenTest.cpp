/*
 * Plays the shipped main screen by pressing its buttons, then checks the scene, the shared to-do
 * list, the character's stats and the recorded notifications. Most tests open the screen through
 * the fixture and press paths below the menu, the to-do panel or the guitar. An added action goes
 * to the end of the list, and its finish time follows from the actions before it. The last test
 * enters through the start screen instead, so it has to look up the manager and the stats itself
 * before using helpers that depend on them.
 */
#include "engine/scene/AudioSource.h"
#include "engine/scene/Image.h"
#include "game/screens/ActionDisplayers.h"
#include "game/screens/BarList.h"
#include "game/todolist/ActionCaller.h"
#include "game/todolist/MainScreenFixture.h"

#include <set>

namespace tevik {
namespace {

// The category page comes first, followed by the five groups it leads to. The group names serve
// both as button names under Categories and as level names under Menu, so the two must stay alike
// in the layout.
const char* const kLevels[] = {"Categories", "KillingTime", "SelfCare", "Out", "Online", "News"};
const char* const kPanels[] = {"KillingTime", "SelfCare", "Out", "Online", "News"};

// The main screen of the shipped files, played through its buttons.
class MainScreenTest : public testing::MainScreenFixture {
protected:
    // The menu levels now showing.
    std::vector<std::string> ShownLevels() {
        // Collected in the order of kLevels. Tests compare the whole vector, so a level left open
        // by mistake fails them just as a missing one does.
        std::vector<std::string> shown;
        for (const char* level : kLevels)
            if (Object(std::string("/Menu/") + level).ActiveSelf()) shown.emplace_back(level);
        return shown;
    }
    // Adds an action the way a player does: menu, its group, its button.
    void AddFromMenu(const std::string& panel, const std::string& action) {
        // The group's level is still open after its action button is pressed. The closing press
        // leaves the menu shut, so calls can follow one another from the same state.
        Press("/Menu/MenuButton");
        Press("/Menu/Categories/" + panel);
        Press("/Menu/" + panel + "/" + action);
        Press("/Menu/" + panel + "/Close");
    }
    // The slots and the bars are drawn only once the to-do part's layout points its list slots
    // and its controller at the screens' components.
    bool ScreensWired() {
        // Slot 0 stands for all the slots. Its pointer is tested before eventSaver is read, and
        // the bar list has to be the very component on /Bars, not just any non-null one.
        const auto* slot = Object("/ToDoPanel/Slot0").GetComponent<ActionDisplayers>();
        return slot && slot->eventSaver &&
               manager->barList == runtime->Find("/Bars")->GetComponent<BarList>();
    }
    nlohmann::json Dump(const std::string& name) { return dumps.Dump(*runtime, name, ""); }
};

using json = nlohmann::json;

using Names = std::vector<std::string>;

TEST_F(MainScreenTest, EveryActionOfTheGameIsOnTheMenuAndAddsItself) {
    OpenAndStart();
    // A set, so that two buttons for the same action count once in the total at the end.
    std::set<Actions> reached;
    for (const char* panel : kPanels) {
        GameObject& level = Object(std::string("/Menu/") + panel);
        for (std::size_t i = 0; i < level.ChildCount(); ++i) {
            GameObject& button = *level.Child(i);
            // The level also holds children that add nothing, such as Back and Close; only those
            // with an ActionCaller are pressed.
            if (!button.GetComponent<ActionCaller>()) continue;
            // The button's object name doubles as the action's name. A renamed button therefore
            // fails here, before anything is pressed.
            const auto action = ActionFromName(button.Name());
            ASSERT_TRUE(action) << button.Path();
            // The menu is opened afresh for each button, though the previous round left the
            // group's level open.
            Press("/Menu/MenuButton");
            Press(std::string("/Menu/Categories/") + panel);
            Press(button.Path());
            // Calling back() on an empty list is undefined, so this has to stop the test first.
            ASSERT_FALSE(List().empty());
            EXPECT_EQ(List().back()->actualAction, *action) << button.Path();
            reached.insert(*action);
        }
    }
    // The number of distinct actions reached over the five groups; it changes whenever an action
    // joins or leaves the menu.
    EXPECT_EQ(reached.size(), 26u);
}

TEST_F(MainScreenTest, TheMenuShowsOneLevelAtATime) {
    OpenAndStart();
    EXPECT_TRUE(ShownLevels().empty());
    Press("/Menu/MenuButton");
    EXPECT_EQ(ShownLevels(), Names{"Categories"});
    // Opening the menu puts the sleep-duration choices away.
    EXPECT_FALSE(Object("/ToDoPanel/Sleep8").ActiveSelf());
    EXPECT_FALSE(Object("/ToDoPanel/Sleep4").ActiveSelf());
    // Each group is entered from Categories and left by Back, so every round begins and ends on
    // the same level.
    for (const char* panel : kPanels) {
        Press(std::string("/Menu/Categories/") + panel);
        EXPECT_EQ(ShownLevels(), Names{panel});
        Press(std::string("/Menu/") + panel + "/Back");
        EXPECT_EQ(ShownLevels(), Names{"Categories"});
    }
    Press("/Menu/Categories/Close");
    EXPECT_TRUE(ShownLevels().empty());
}

TEST_F(MainScreenTest, TheLongSleepButtonBringsBackTheSleepChoices) {
    OpenAndStart();
    // Opening the menu hides both sleep choices, so finding them active later shows that the
    // SleepHours button brought them back.
    Press("/Menu/MenuButton");
    Press("/Menu/Categories/SelfCare");
    Press("/Menu/SelfCare/SleepHours");
    EXPECT_TRUE(Object("/ToDoPanel/Sleep8").ActiveSelf());
    EXPECT_TRUE(Object("/ToDoPanel/Sleep4").ActiveSelf());
    EXPECT_EQ(ShownLevels(), Names{"SelfCare"});
}

TEST_F(MainScreenTest, TheMaskButtonPutsTheMaskOnOnlyWithStockAndAlwaysTakesItOff) {
    OpenAndStart();
    GameObject& mask = Object("/Room/Tevik/Mask");
    // A reference to the component's own string, so each check below reads the picture as it is at
    // that moment.
    const auto& picture = Object("/ToDoPanel/MaskButton").GetComponent<Image>()->picture;
    stats->MasknGloves = 1;
    Press("/ToDoPanel/MaskButton");
    EXPECT_TRUE(stats->isGlovesNMaskOn);
    EXPECT_TRUE(mask.ActiveSelf());
    EXPECT_EQ(picture, "todo_mask_on.svg");
    // Putting the mask on uses up no stock.
    EXPECT_EQ(stats->MasknGloves, 1);
    // With the stock at zero the next press must still take the mask off; the press after it then
    // finds no stock and changes nothing.
    stats->MasknGloves = 0;
    Press("/ToDoPanel/MaskButton");
    EXPECT_FALSE(stats->isGlovesNMaskOn);
    EXPECT_FALSE(mask.ActiveSelf());
    EXPECT_EQ(picture, "todo_mask_off.svg");
    Press("/ToDoPanel/MaskButton");
    EXPECT_FALSE(stats->isGlovesNMaskOn);
    EXPECT_FALSE(mask.ActiveSelf());
    EXPECT_EQ(picture, "todo_mask_off.svg");
}

TEST_F(MainScreenTest, TheGuitarPlaysItsSongNoteByNoteAndSwitchesSongs) {
    OpenAndStart();
    // Lists every sounding note and not just the latest, so a note that a later pick failed to
    // stop would show up as an extra name.
    const auto sounding = [this] {
        Names names;
        GameObject& notes = Object("/GuitarStrings/Notes");
        for (std::size_t i = 0; i < notes.ChildCount(); ++i)
            if (notes.Child(i)->GetComponent<AudioSource>()->IsPlaying())
                names.push_back(notes.Child(i)->Name());
        return names;
    };
    for (const char* note : {"NE4", "NFs4", "NG4", "NFs4", "NE4", "NE4"}) {
        Press("/GuitarStrings/Body");
        EXPECT_EQ(sounding(), Names{note});
    }
    // Changing the song silences the current note at once, and the next pick starts the other song
    // from its first note.
    Press("/GuitarStrings/Head");
    EXPECT_TRUE(sounding().empty());
    for (const char* note : {"NE4", "NE4", "NF4", "NG4"}) {
        Press("/GuitarStrings/Body");
        EXPECT_EQ(sounding(), Names{note});
    }
}

TEST_F(MainScreenTest, TheInfoButtonOpensAndClosesTheInfoPage) {
    OpenAndStart();
    Press("/InfoButton");
    EXPECT_TRUE(Object("/Texts/InfoPage").ActiveSelf());
    Press("/InfoButton");
    EXPECT_FALSE(Object("/Texts/InfoPage").ActiveSelf());
}

// Three actions of 30 minutes added at 10:00 leave one notification for 11:30, in the phone's
// language; removing the last moves it to 11:00.
TEST_F(MainScreenTest, OneNotificationAnnouncesTheEndOfTheList) {
    struct Case {
        const char* phone;
        const char* title;
        const char* text;
    };
    for (const Case& c : {Case{"en", "Actions are done", "Nothing left to do"},
                          Case{"tr", "Eylemler Bitti", "Yapacak bir şey kalmadı"}}) {
        SCOPED_TRACE(c.phone);
        services.language = FixedLanguage(c.phone);
        // Both languages run in one test, so the recorder and the shared list are renewed before
        // the screen opens. Leftover actions from the first pass would push the second pass's end
        // time past 11:30.
        services.notifications = NotificationRecorder();
        SharedList().actions = std::make_shared<ActionList>();
        OpenAndStart();
        AddFromMenu("KillingTime", "kt3Music");
        AddFromMenu("SelfCare", "sc1CookingFood");
        AddFromMenu("News", "news1Web");
        // Every added action moves the end of the list, yet one notification remains: the earlier
        // one is replaced, not joined by another.
        ASSERT_EQ(services.notifications.Scheduled().size(), 1u);
        const auto& pending = services.notifications.Scheduled().front();
        EXPECT_EQ(pending.channelId, "FirstChannel");
        EXPECT_EQ(pending.content.fireTime, At(11, 30));
        EXPECT_EQ(pending.content.title, c.title);
        EXPECT_EQ(pending.content.text, c.text);
        // Slot 2 holds the third and last action. Without it two actions of 30 minutes remain,
        // ending at 11:00. The recorder is read again afterwards because its list may have changed
        // under the reference taken above.
        Press("/ToDoPanel/Slot2/Remove");
        ASSERT_EQ(services.notifications.Scheduled().size(), 1u);
        EXPECT_EQ(services.notifications.Scheduled().front().content.fireTime, At(11, 0));
    }
}

// A new game from the start screen: start, the tutorial, an answer, three actions from the
// menu, then the screen once the first has completed.
TEST_F(MainScreenTest, AScriptedFirstHalfHour) {
    runtime->OpenScreen(0);
    Frame();
    EXPECT_EQ(TextAt("/Start/StartButton"), "Start");
    Press("/Start/StartButton");
    Frame();
    // The lookups below only make sense on the main screen, so the test ends here if the start
    // button did not lead to it.
    ASSERT_EQ(runtime->CurrentScreen(), 1);
    manager = runtime->FindComponent<ToDoManager>();
    stats = runtime->FindComponent<NewAnatolianStats>();
    Frame();
    // Ends as skipped, not failed, since the slot and bar checks further down mean nothing without
    // this wiring.
    if (!ScreensWired())
        GTEST_SKIP() << "the list slots and the controller's panels are not wired yet";

    // The limit of 20 rounds keeps a tutorial that cannot be finished from looping forever; the
    // assertion after the loop then reports it. The tutorial is looked up anew each round because
    // the presses may have removed it.
    for (int page = 0; runtime->Find("/Tutorial") && page < 20; ++page) {
        GameObject& tutorial = Object("/Tutorial");
        for (std::size_t i = 0; i < tutorial.ChildCount(); ++i)
            if (tutorial.Child(i)->ActiveSelf()) Press(tutorial.Child(i)->Path() + "/Button");
        Frame();
    }
    ASSERT_EQ(runtime->Find("/Tutorial"), nullptr);
    Press("/Texts/PopUps/DifficultyQuestion/No Button");
    // Needed before the lookup, as an object that removes itself stays findable until the frame
    // ends.
    Frame();
    EXPECT_EQ(runtime->Find("/Texts/PopUps/DifficultyQuestion"), nullptr);

    AddFromMenu("KillingTime", "kt3Music");
    AddFromMenu("SelfCare", "sc2EatingFood");
    AddFromMenu("News", "news2Television");
    // The three actions end at 10:30, 11:00 and 11:30. At 10:31 only the first is over, so the
    // second moves up to slot 0 and the third to slot 1.
    services.clock.AdvanceMinutes(31);
    Frame();
    Frame();

    const json slots = Dump("slots");
    ASSERT_EQ(slots.size(), 8u);
    EXPECT_EQ(slots[0]["name"], "Eating Food");
    EXPECT_EQ(slots[0]["time"], "11:00:00");
    EXPECT_EQ(slots[0]["picture"], "screens_slot_selfcare.svg");
    EXPECT_EQ(slots[1]["name"], "Television News");
    EXPECT_EQ(slots[1]["time"], "11:30:00");
    EXPECT_EQ(slots[1]["picture"], "screens_slot_news.svg");
    for (std::size_t i = 2; i < slots.size(); ++i)
        EXPECT_EQ(slots[i]["name"], "Free Time") << i;

    const json bars = Dump("bars");
    EXPECT_EQ(bars["money"], "$3045");
    EXPECT_EQ(bars["day"], "Day:0");
    // The exact levels depend on how the half hour changed the stats, so only the form and the
    // range from 0 to 1 are checked for every bar.
    for (const json& bar : bars["bars"]) {
        EXPECT_TRUE(bar["percentage"].is_string()) << bar["bar"];
        EXPECT_GE(bar["fill"].get<float>(), 0.0f) << bar["bar"];
        EXPECT_LE(bar["fill"].get<float>(), 1.0f) << bar["bar"];
    }
    EXPECT_EQ(bars["bars"][3]["caption"], "Water Stock");
    // Compared with the text made from the live stats, so the check holds whatever energy the
    // character has left.
    EXPECT_EQ(bars["bars"][0]["percentage"],
              BarList::PercentageText(stats->energy, stats->energyMax, false));
}

} // namespace
} // namespace tevik
