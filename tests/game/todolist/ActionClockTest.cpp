/*
 * Moves a fake clock past the finish times of saved actions and checks what each frame then does:
 * completing due actions, refilling an emptied list, planning the notification, taking the mask
 * off, changing the idle animation and handling the back key. Running prepares the saved game and
 * starts it, after which a test sets the clock or the stats and runs single frames. Setting the
 * clock alone changes nothing until the next Frame. The manager, the stats and the list are shared
 * by these steps, so results depend on how many frames have run.
 */
#include "MainScreenFixture.h"

#include "engine/scene/Animator.h"
#include "engine/scene/Image.h"

namespace tevik::testing {
namespace {

class ActionClockTest : public MainScreenFixture {
protected:
    // A running game whose list holds these actions, 30 minutes apart, the first ending at 10:30.
    void Running(std::initializer_list<Actions> actions) {
        // The list has to be saved before the game is opened, because the start works on the saved
        // actions.
        GameUnderWay();
        DateTime finish = At(10, 30);
        for (Actions action : actions) {
            Saved(action, finish);
            finish = finish.AddMinutes(30);
        }
        OpenAndStart();
    }
};

TEST_F(ActionClockTest, ActionCompletesOnlyOnceItsFinishTimeHasPassed) {
    Running({Actions::kt3Music, Actions::kt6ReadingBook});
    services.clock.Set(At(10, 30));
    Frame();
    EXPECT_EQ(List().size(), 2u) << "equal to now is not due";

    services.clock.Set(At(10, 30).AddTicks(1));
    Frame();
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0]->actualAction, Actions::kt6ReadingBook);
    // The last event is the action's own finish time, not the moment the frame noticed it, which
    // is one tick later.
    EXPECT_EQ(manager->lastEventTime, At(10, 30));
}

TEST_F(ActionClockTest, OverdueActionsCompleteOnePerFrameAndTheEmptiedListTakesAnIdleAction) {
    Running({Actions::kt3Music, Actions::kt6ReadingBook, Actions::kt5PlayingGames});
    // The actions end at 10:30, 11:00 and 11:30, so all three are overdue at noon and need three
    // frames.
    services.clock.Set(At(12, 0));
    const int stepsBefore = stats->daysCount;

    Frame();
    EXPECT_EQ(List().size(), 2u);
    EXPECT_EQ(List()[0]->actualAction, Actions::kt6ReadingBook);
    Frame();
    EXPECT_EQ(List()[0]->actualAction, Actions::kt5PlayingGames);
    EXPECT_TRUE(services.notifications.Scheduled().empty()) << "completions alone do not re-plan";
    Frame();

    EXPECT_EQ(stats->daysCount - stepsBefore, 3);
    // The third action's finish time is kept, while the idle action that follows runs 30 minutes
    // from the clock, from 12:00 to 12:30.
    EXPECT_EQ(manager->lastEventTime, At(11, 30));
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0]->actualAction, Actions::kt2KillingTime);
    EXPECT_EQ(List()[0]->finishTime, At(12, 30));
    ASSERT_EQ(services.notifications.Scheduled().size(), 1u);
    EXPECT_EQ(services.notifications.Scheduled()[0].content.fireTime, At(12, 30));
}

TEST_F(ActionClockTest, AfterTheEndTheLeftActionsStillCompleteButTheListIsNotRefilled) {
    Running({Actions::kt3Music, Actions::kt6ReadingBook, Actions::kt5PlayingGames});
    stats->isEnded = true;
    services.clock.Set(At(12, 0));
    const int stepsBefore = stats->daysCount;
    // Two frames more than there are actions, so a refill or an extra state update after the list
    // empties would show.
    for (int i = 0; i < 5; ++i)
        Frame();

    EXPECT_EQ(stats->daysCount - stepsBefore, 3);
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(manager->lastEventTime, At(11, 30));
}

TEST_F(ActionClockTest, MaskComesOffWhenNoneWasEverUsed) {
    Running({Actions::kt3Music, Actions::kt6ReadingBook});
    stats->isGlovesNMaskOn = true;
    // The count of used masks decides, not the stock: with none used the mask comes off at the
    // completion, and the two in stock remain, as the "x2" label shows.
    stats->hadMasknGloves = 0;
    stats->MasknGloves = 2;
    services.clock.Set(At(11, 0));
    Frame();

    EXPECT_FALSE(stats->isGlovesNMaskOn);
    EXPECT_FALSE(Object("/Room/Tevik/Mask").ActiveSelf());
    EXPECT_EQ(Object("/ToDoPanel/MaskButton").GetComponent<Image>()->picture, "todo_mask_off.svg");
    EXPECT_EQ(TextAt("/ToDoPanel/MaskButton/Count"), "x2");
}

TEST_F(ActionClockTest, MaskStaysOnOnceOneWasUsed) {
    Running({Actions::kt3Music, Actions::kt6ReadingBook});
    stats->isGlovesNMaskOn = true;
    stats->hadMasknGloves = 1;
    services.clock.Set(At(11, 0));
    Frame();

    EXPECT_TRUE(stats->isGlovesNMaskOn);
    EXPECT_TRUE(Object("/Room/Tevik/Mask").ActiveSelf());
    EXPECT_EQ(Object("/ToDoPanel/MaskButton").GetComponent<Image>()->picture, "todo_mask_on.svg");
}

TEST_F(ActionClockTest, LongFrameChangesTheIdleAnimationOnce) {
    // Killing time takes no pose of its own, so the idle animation shows.
    Running({Actions::kt2KillingTime});
    auto* animator = Object("/Room/Tevik").GetComponent<Animator>();
    manager->randomAnimCooldown = 1.0f;
    // The drawn 1 selects Animation2 and the drawn 7.5 becomes the next cooldown. The frame of 30
    // seconds outlasts the remaining second many times over but makes one change, and the excess
    // is not taken from the new cooldown.
    services.random.QueueInt(1);
    services.random.QueueFloat(7.5f);
    Frame(30.0f);

    EXPECT_FALSE(animator->GetBool("Animation1"));
    EXPECT_TRUE(animator->GetBool("Animation2"));
    EXPECT_FALSE(animator->GetBool("Animation3"));
    EXPECT_EQ(animator->CurrentState(), "Idle2");
    EXPECT_FLOAT_EQ(manager->randomAnimCooldown, 7.5f);
    EXPECT_EQ(services.random.Pending(), 0u);

    Frame(1.0f);
    EXPECT_FLOAT_EQ(manager->randomAnimCooldown, 6.5f) << "no draw while time is left";
}

TEST_F(ActionClockTest, BackKeyCompletesTheDueActionFirstThenQuits) {
    Running({Actions::kt3Music, Actions::kt6ReadingBook});
    // The first action ended at 10:30 and is due, the second ends at 11:00 and is not, so exactly
    // one completes in the frame that also handles the key.
    services.clock.Set(At(10, 45));
    runtime->PressBack();
    Frame();

    EXPECT_EQ(List().size(), 1u);
    EXPECT_TRUE(runtime->QuitRequested());
    EXPECT_EQ(services.log.Lines().back(), "called method: Applican Quit ");
}

TEST_F(ActionClockTest, NewGameListStaysEmptyFrameAfterFrame) {
    OpenAndStart();
    // Hours pass, but no action completes, and an idle action is added when a completion empties
    // the list, not because the list is empty.
    services.clock.Set(At(18, 0));
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(List().empty());
}

} // namespace
} // namespace tevik::testing
