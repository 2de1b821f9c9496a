/*
 * Checks what the start of the main screen makes of a saved list: a new game discards it, while a
 * continued game applies the actions that ended in the meantime and fills the remaining absence
 * with idle time. OpenMain leaves the start to the first Frame, so tests can change the stats or
 * the last event in between; OpenAndStart does both. That first frame also runs the action clock
 * after the start, so its results can contain the work of both. The later tests call
 * UpdateToDoListVisually directly to check the room and the object in the hand.
 */
#include "MainScreenFixture.h"

#include "engine/scene/Image.h"

namespace tevik::testing {
namespace {

class GameStartTest : public MainScreenFixture {};

TEST_F(GameStartTest, NewGameStartsFromAnEmptyListAndStillRegistersTheChannel) {
    Saved(Actions::kt3Music, At(9, 0));
    // Taken before the start, because a new game replaces the list object instead of emptying it.
    auto leftOver = SharedList().actions;
    OpenAndStart();

    EXPECT_NE(manager->Tutorial, nullptr) << "a new game opens the tutorial";
    EXPECT_TRUE(List().empty());
    EXPECT_NE(SharedList().actions, leftOver) << "a new game stores a new list object";
    EXPECT_EQ(LogCount("Entered"), 0) << "nothing is caught up";
    ASSERT_EQ(services.notifications.Channels().size(), 1u);
    const auto& channel = services.notifications.Channels().front();
    EXPECT_EQ(channel.id, "FirstChannel");
    EXPECT_EQ(channel.name, "Action Finish Channel");
    EXPECT_EQ(channel.description, "Action Finish Description");
    EXPECT_EQ(channel.importance, 3);
    EXPECT_EQ(manager->adWatchedTime, At(10, 0));
    EXPECT_EQ(TextAt("/ToDoPanel/Sleep8"), "8 Hours");
    EXPECT_EQ(TextAt("/ToDoPanel/Sleep4"), "4 Hours");
    EXPECT_EQ(Object("/ToDoPanel/Title").GetComponent<Image>()->picture, "todo_title_en.svg");
}

TEST_F(GameStartTest, TurkishPhoneLabelsTheSleepButtonsAndTitleInTurkish) {
    // The language has to be chosen before the screen opens, since the labels are set during the
    // start.
    services.language = FixedLanguage("tr");
    OpenAndStart();
    EXPECT_EQ(TextAt("/ToDoPanel/Sleep8"), "8 Saat");
    EXPECT_EQ(TextAt("/ToDoPanel/Sleep4"), "4 Saat");
    EXPECT_EQ(Object("/ToDoPanel/Title").GetComponent<Image>()->picture, "todo_title_tr.svg");
}

TEST_F(GameStartTest, ContinuationAppliesTheFinishedActionsInOrderAndKeepsTheRest) {
    GameUnderWay();
    Saved(Actions::kt3Music, At(9, 0));
    Saved(Actions::kt6ReadingBook, At(9, 30));
    Saved(Actions::kt5PlayingGames, At(10, 0));
    OpenMain();
    // Read between opening and the first frame, so the difference covers the catch-up.
    const int stepsBefore = stats->daysCount;
    Frame();

    EXPECT_EQ(stats->daysCount - stepsBefore, 2) << "one state update per applied action";
    EXPECT_EQ(manager->lastEventTime, At(9, 30));
    ASSERT_EQ(List().size(), 1u) << "no idle action joins a list that is not empty";
    EXPECT_EQ(List()[0]->actualAction, Actions::kt5PlayingGames);
    EXPECT_EQ(List()[0]->finishTime, At(10, 0)) << "a finish time equal to now is not yet due";
    // One line for each record looked at: the third is logged as well, though it is not due and
    // stays in the list.
    EXPECT_EQ(LogCount("Entered"), 3);
}

TEST_F(GameStartTest, AbsenceFilledWithIdlePassesAndAnIdleActionPartwayDone) {
    GameUnderWay();
    // The last saved action ended at 10:00, so a clock at 11:35 leaves 95 minutes that no action
    // covers.
    services.clock.Set(At(11, 35));
    Saved(Actions::kt3Music, At(9, 30));
    Saved(Actions::kt6ReadingBook, At(10, 0));
    OpenMain();
    const int stepsBefore = stats->daysCount;
    Frame();

    // Two applied actions, then 95 minutes away: three passes of 30 minutes.
    EXPECT_EQ(stats->daysCount - stepsBefore, 2 + 3);
    EXPECT_EQ(LogCount("95"), 1);
    EXPECT_EQ(LogCount("happened 0") + LogCount("happened 1") + LogCount("happened 2"), 3);
    EXPECT_EQ(LogCount("happened 3"), 0);
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0]->actualAction, Actions::kt2KillingTime);
    // 95 mod 20 is 15, and 11:35 plus 15 minutes gives 11:50. Taking 30 minutes off that end gives
    // the 11:20 expected as the last event.
    EXPECT_EQ(List()[0]->finishTime, At(11, 50)) << "95 mod 20 minutes from now";
    EXPECT_FALSE(List()[0]->finishTimeString.has_value());
    EXPECT_EQ(manager->lastEventTime, At(11, 20))
        << "as if the idle action had started 30 minutes before its end";
}

TEST_F(GameStartTest, ClockSetBackLeavesAnOverdueIdleActionThatTheFirstFrameCompletes) {
    GameUnderWay();
    OpenMain();
    const int stepsBefore = stats->daysCount;
    // The last event lies 45.5 minutes after the clock's 10:00, which is cut to -45 whole minutes.
    // The remainder keeps the sign, -45 mod 20 = -5, so the idle action gets 9:55 as its end and
    // is overdue at once.
    manager->lastEventTime = At(10, 45, 30);
    Frame();

    // W = -45: no pass, and the idle action ended 5 minutes ago, so the clock completed it at once
    // and the emptied list took a fresh one.
    EXPECT_EQ(stats->daysCount - stepsBefore, 1);
    EXPECT_EQ(manager->lastEventTime, At(9, 55));
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0]->actualAction, Actions::kt2KillingTime);
    EXPECT_EQ(List()[0]->finishTime, At(10, 30));
}

TEST_F(GameStartTest, EmptyListWithoutAnyPastEventWaitsForThePlayer) {
    GameUnderWay();
    OpenMain();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(List().empty());
    // A default time marks that no event has happened yet; without one there is no absence to
    // measure and no idle action is added.
    EXPECT_EQ(manager->lastEventTime, DateTime());
}

TEST_F(GameStartTest, GameEndingDuringTheCatchUpStopsTheStart) {
    GameUnderWay();
    Saved(Actions::kt3Music, At(9, 0));
    Saved(Actions::kt6ReadingBook, At(9, 30));
    Saved(Actions::kt5PlayingGames, At(10, 30));
    OpenMain();
    // Set before the first frame, so the start already finds the game ended once it has applied
    // its first action.
    stats->isEnded = true;
    Frame();

    // The start stopped after the first action; the clock of the same frame then completed the
    // second, which was due too, and left the third.
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0]->actualAction, Actions::kt5PlayingGames);
    EXPECT_EQ(LogCount("Entered"), 1);
    EXPECT_TRUE(services.notifications.Channels().empty())
        << "the start ended before the channel step";
}

// The room by the action in progress and the character's health.
struct BackgroundCase {
    // No value stands for an empty list.
    std::optional<Actions> inProgress;
    bool firstSymptom;
    const char* picture;
    // Goes for the guitar and its head alike; in the table they are visible in the default room
    // and hidden in the others.
    bool guitarShown;
};

class BackgroundTest : public MainScreenFixture,
                       public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundTest, RoomFollowsTheActionInProgress) {
    const BackgroundCase& c = GetParam();
    OpenAndStart();
    // Added after the start, because a new game would have thrown away anything saved earlier.
    if (c.inProgress) Saved(*c.inProgress, At(11, 0));
    stats->firstSymptom = c.firstSymptom;
    manager->UpdateToDoListVisually();

    EXPECT_EQ(Object("/Room/BG").GetComponent<Image>()->picture, c.picture);
    EXPECT_EQ(Object("/Room/Guitar").ActiveSelf(), c.guitarShown);
    EXPECT_EQ(Object("/Room/GuitarHead").ActiveSelf(), c.guitarShown);
}

// Names each case by its expected room and position in the table.
std::string RoomName(const ::testing::TestParamInfo<BackgroundCase>& info) {
    std::string picture = info.param.picture;
    // Test names may not contain a dot, so the extension is cut off. The index keeps names unique
    // where rows share a picture, as in "room_bg_out_1" and "room_bg_out_2".
    picture = picture.substr(0, picture.find('.'));
    return picture + "_" + std::to_string(info.index);
}

// The symptom outranks the action: shopping for water while sick shows the hospital. The unnamed
// 37 counts as going out by its range, and ordering food keeps the default room although it is
// self-care like cooking and eating.
INSTANTIATE_TEST_SUITE_P(
    Rooms, BackgroundTest,
    ::testing::Values(BackgroundCase{std::nullopt, false, "room_bg_default.svg", true},
                      BackgroundCase{Actions::out1FoodShopping, false, "room_bg_out.svg", false},
                      BackgroundCase{static_cast<Actions>(37), false, "room_bg_out.svg", false},
                      BackgroundCase{Actions::sc1CookingFood, false, "room_bg_kitchen.svg", false},
                      BackgroundCase{Actions::sc2EatingFood, false, "room_bg_kitchen.svg", false},
                      BackgroundCase{Actions::sc3OrderingFood, false, "room_bg_default.svg", true},
                      BackgroundCase{Actions::out3WaterShopping, true, "room_bg_hospital.svg",
                                     false},
                      BackgroundCase{std::nullopt, true, "room_bg_hospital.svg", false}),
    RoomName);

TEST_F(GameStartTest, HandHoldsTheObjectOfTheActionInProgressOnly) {
    OpenAndStart();
    GameObject& hand = Object("/Room/Tevik/RightHand");
    Saved(Actions::kt6ReadingBook, At(10, 30));
    manager->UpdateToDoListVisually();
    ASSERT_NE(manager->CurrentItem, nullptr);
    EXPECT_EQ(manager->CurrentItem->Parent(), &hand);
    EXPECT_EQ(manager->CurrentItem->Name(), "HeldBook");
    EXPECT_EQ(manager->CurrentItem->Local().eulerDegrees, (Vec3{0, 0, 10}));
    EXPECT_EQ(manager->CurrentItem->Local().position, (Vec3{-20, -10, 0}));
    // Kept to compare identity: a second update with the same action must not put a new copy in
    // the hand.
    GameObject* book = manager->CurrentItem;
    manager->UpdateToDoListVisually();
    EXPECT_EQ(manager->CurrentItem, book) << "the same action keeps the copy in hand";

    // The record is changed in place, so the list keeps its length and the update has to notice
    // the different action itself.
    List().front()->actualAction = Actions::sc4Sleeping;
    manager->UpdateToDoListVisually();
    // The hand's children are counted after a frame, once the book's removal has gone through.
    Frame();
    EXPECT_EQ(manager->CurrentItem, nullptr);
    EXPECT_EQ(hand.ChildCount(), 0u) << "the book was put away";

    List().clear();
    manager->UpdateToDoListVisually();
    EXPECT_EQ(manager->CurrentItem, nullptr);
}

} // namespace
} // namespace tevik::testing
