/*
 * Edits the to-do list through the manager, the panel's buttons and the addiction rules, then
 * checks the order of the records, their finish times and the pending notification. Each test
 * begins on a started main screen at 10:00, where an action lasts 30 minutes and follows the one
 * before it, so expected times can be counted in half hours. Time moves when a test sets the
 * clock, but a finished action stays in the list until a frame runs.
 */
#include "MainScreenFixture.h"

#include "game/todolist/ActionCaller.h"

namespace tevik::testing {
namespace {

class ListEditingTest : public MainScreenFixture {
protected:
    void SetUp() override { OpenAndStart(); }

    // The actions of the list, in order.
    std::vector<Actions> Actions_() {
        std::vector<Actions> actions;
        for (const auto& record : List())
            actions.push_back(record->actualAction);
        return actions;
    }
    void Fill(std::size_t count) {
        // Additions are refused once the list holds 36 records, so a count above that would never
        // end the loop.
        while (List().size() < count)
            manager->AddToList(Actions::kt3Music);
    }
    DateTime PendingNotificationTime() {
        // Each edit has to replace the pending notification, not add a second one. ASSERT cannot
        // be used in a function that returns a value, so the test runs on after a failure here and
        // back() needs the guard against an empty schedule.
        EXPECT_EQ(services.notifications.Scheduled().size(), 1u);
        return services.notifications.Scheduled().empty()
                   ? DateTime()
                   : services.notifications.Scheduled().back().content.fireTime;
    }
};

TEST_F(ListEditingTest, FirstAdditionFinishesOneActionLengthFromNow) {
    manager->AddToList(Actions::kt3Music);
    ASSERT_EQ(List().size(), 1u);
    const ActionHolder& added = *List()[0];
    EXPECT_EQ(added.finishTime, At(10, 30));
    EXPECT_EQ(added.finishTimeString, "10/30/00") << "English joins with its date separator";
    EXPECT_FALSE(added.AddictionAction);
    EXPECT_EQ(PendingNotificationTime(), At(10, 30));
    EXPECT_EQ(services.notifications.Scheduled().back().content.title, "Actions are done");
    EXPECT_EQ(services.notifications.Scheduled().back().channelId, "FirstChannel");
}

TEST_F(ListEditingTest, TurkishCultureJoinsTheFinishTextWithItsOwnSeparator) {
    services.language = FixedLanguage("tr");
    manager->AddToList(Actions::kt3Music);
    EXPECT_EQ(List()[0]->finishTimeString, "10.30.00");
}

TEST_F(ListEditingTest, AdditionFollowsTheLastActionWhetherItEndedOrNot) {
    manager->AddToList(Actions::kt3Music);
    manager->AddToList(Actions::kt6ReadingBook);
    // By 12:00 the first two actions are over (10:30 and 11:00), but no frame has completed them.
    // The third is still chained to the last record, 11:00 plus 30 minutes, so it and the
    // notification land at 11:30, already past.
    services.clock.Set(At(12, 0));
    manager->AddToList(Actions::kt5PlayingGames);
    EXPECT_EQ(List()[2]->finishTime, At(11, 30));
    EXPECT_EQ(PendingNotificationTime(), At(11, 30));
}

TEST_F(ListEditingTest, ListTakesThirtySixActionsAndNoMore) {
    Fill(35);
    ActionCaller& caller = Object("/Controller").AddComponent(std::make_unique<ActionCaller>());
    caller.manager = manager;
    caller.AddSelectedAction(ActionFundamentals{Actions::kt8Sports, {}, {}});
    ASSERT_EQ(List().size(), 36u);
    EXPECT_EQ(List().back()->actualAction, Actions::kt8Sports);

    caller.AddSelectedAction(ActionFundamentals{Actions::kt8Sports, {}, {}});
    Press("/ToDoPanel/Sleep4");
    manager->AddToList(Actions::kt1Chat, false);
    EXPECT_EQ(List().size(), 36u);
}

TEST_F(ListEditingTest, SleepButtonsAddHalfHoursOfSleep) {
    Press("/ToDoPanel/Sleep8");
    Press("/ToDoPanel/Sleep4");
    // Eight hours make 16 records and four make 8; the 24 half hours run from 10:00 to 22:00.
    ASSERT_EQ(List().size(), 24u);
    for (const auto& record : List())
        EXPECT_EQ(record->actualAction, Actions::sc4Sleeping);
    EXPECT_EQ(List().back()->finishTime, At(22, 0));
}

TEST_F(ListEditingTest, SleepStopsAtTheLimit) {
    Fill(30);
    // Sixteen records are asked for and six places are left: the list is filled to 36, and the
    // request is not refused as a whole.
    Press("/ToDoPanel/Sleep8");
    EXPECT_EQ(List().size(), 36u);
}

TEST_F(ListEditingTest, RemovingTheActionInProgressRestartsItsSuccessorFromNow) {
    manager->AddToList(Actions::kt3Music);
    manager->AddToList(Actions::kt6ReadingBook);
    manager->AddToList(Actions::kt5PlayingGames);
    // The removed action's remaining 20 minutes are dropped: its successor gets a full 30 minutes
    // from 10:10, ending at 10:40, and the next is chained to that, ending at 11:10.
    services.clock.Set(At(10, 10));
    Press("/ToDoPanel/Slot0/Remove");

    ASSERT_EQ(Actions_(), (std::vector{Actions::kt6ReadingBook, Actions::kt5PlayingGames}));
    EXPECT_EQ(List()[0]->finishTime, At(10, 40));
    EXPECT_EQ(List()[1]->finishTime, At(11, 10));
    EXPECT_EQ(List()[0]->finishTimeString, "3/14/2026 10:40:00 AM") << "the default text form";
    const auto& lines = services.log.Lines();
    // Guards the index size() - 2, which would wrap around on a shorter log.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "3/14/2026 11:10:00 AM") << "re-timed successors are logged";
    EXPECT_TRUE(lines.back().starts_with("saved")) << "then the edit is saved";
    EXPECT_EQ(PendingNotificationTime(), At(11, 10));
}

TEST_F(ListEditingTest, RemovingALaterActionPullsTheRestForward) {
    manager->AddToList(Actions::kt3Music);
    manager->AddToList(Actions::kt6ReadingBook);
    manager->AddToList(Actions::kt5PlayingGames);
    // The action in progress keeps its 10:30, so the clock plays no part: the third action moves
    // from 11:30 to 11:00, half an hour after the first.
    services.clock.Set(At(10, 10));
    Press("/ToDoPanel/Slot1/Remove");

    ASSERT_EQ(Actions_(), (std::vector{Actions::kt3Music, Actions::kt5PlayingGames}));
    EXPECT_EQ(List()[0]->finishTime, At(10, 30));
    EXPECT_EQ(List()[1]->finishTime, At(11, 0));
    EXPECT_EQ(PendingNotificationTime(), At(11, 0));
}

TEST_F(ListEditingTest, RemovingTheLastActionMovesTheNotificationBack) {
    manager->AddToList(Actions::kt3Music);
    manager->AddToList(Actions::kt6ReadingBook);
    manager->AddToList(Actions::kt5PlayingGames);
    EXPECT_EQ(PendingNotificationTime(), At(11, 30));
    manager->RemoveFromList(2);
    EXPECT_EQ(PendingNotificationTime(), At(11, 0));
}

TEST_F(ListEditingTest, LoneActionGivesWayToTheIdleActionWhichCannotBeRemoved) {
    manager->AddToList(Actions::kt3Music);
    services.clock.Set(At(10, 20));
    manager->RemoveFromList(0);
    // The idle action starts at the moment of the removal, 10:20, and runs a full 30 minutes.
    // Removing it in turn leaves it in place, so the list is not emptied this way.
    ASSERT_EQ(Actions_(), (std::vector{Actions::kt2KillingTime}));
    EXPECT_EQ(List()[0]->finishTime, At(10, 50));

    manager->RemoveFromList(0);
    EXPECT_EQ(Actions_(), (std::vector{Actions::kt2KillingTime}));
}

TEST_F(ListEditingTest, PlacesOutsideTheListChangeNothing) {
    manager->AddToList(Actions::kt3Music);
    manager->AddToList(Actions::kt6ReadingBook);
    const auto scheduledBefore = services.notifications.Scheduled().size();
    for (int place : {-1, 2, 7})
        manager->RemoveFromList(place);
    EXPECT_EQ(List().size(), 2u);
    EXPECT_EQ(services.notifications.Scheduled().size(), scheduledBefore);
}

TEST_F(ListEditingTest, AddictionInsertsCompelledActionsThatCannotBeRemoved) {
    // One integer decides on an insertion (17 to 19 do), the next picks the candidate.
    // AddictedActions is not cleared between additions: it holds 2 entries after the first, 4 when
    // the index is drawn and 6 at the end. Index 3 of those four is the second kt4MusicPlus.
    stats->musicAddiction2 = true;
    services.random.QueueInt(16); // no insertion: 16 is below the 3-in-20 band
    manager->AddToList(Actions::kt6ReadingBook);
    EXPECT_EQ(Actions_(), (std::vector{Actions::kt6ReadingBook}));
    EXPECT_EQ(manager->AddictedActions, (std::vector{Actions::kt3Music, Actions::kt4MusicPlus}));

    services.random.QueueInt(17); // insertion
    services.random.QueueInt(3);  // index into four candidates: two copies of each music action
    manager->AddToList(Actions::kt5PlayingGames);
    ASSERT_EQ(Actions_(), (std::vector{Actions::kt6ReadingBook, Actions::kt5PlayingGames,
                                       Actions::kt4MusicPlus}));
    EXPECT_EQ(manager->AddictedActions.size(), 6u)
        << "each check adds the addiction's actions again";
    EXPECT_TRUE(List()[2]->AddictionAction);
    EXPECT_EQ(List()[2]->finishTime, At(11, 30));
    EXPECT_EQ(PendingNotificationTime(), At(11, 30));
    EXPECT_EQ(services.random.Pending(), 0u);

    // An ordinary action in the last place can be removed, so the refusal comes from this record
    // being a compelled one, not from its place.
    manager->RemoveFromList(2);
    EXPECT_EQ(List().size(), 3u);
}

TEST_F(ListEditingTest, WithoutAddictionsNoDrawIsMade) {
    // Nineteen lies in the inserting band, so a draw would use up the queued value and could add a
    // sixth record.
    services.random.QueueInt(19);
    for (int i = 0; i < 5; ++i)
        manager->AddToList(Actions::kt3Music);
    EXPECT_EQ(List().size(), 5u);
    EXPECT_EQ(services.random.Pending(), 1u);
}

TEST_F(ListEditingTest, RandomAddictionActionByCandidateCount) {
    // Without candidates the idle action stands in; a single one is returned as it is; among
    // several the draw is an index, so 2 picks the third.
    EXPECT_EQ(manager->RandomAddictionAction(), Actions::kt2KillingTime);
    manager->AddictedActions = {Actions::sc5Smoking};
    EXPECT_EQ(manager->RandomAddictionAction(), Actions::sc5Smoking);
    manager->AddictedActions = {Actions::kt1Chat, Actions::kt7SocialMedia,
                                Actions::news2Television};
    services.random.QueueInt(2);
    EXPECT_EQ(manager->RandomAddictionAction(), Actions::news2Television);
}

TEST_F(ListEditingTest, InterstitialTimerAdvancesOnQualifyingAdditionsOnly) {
    // The layout runs the timer every 20 minutes; the start set it to now, so it is not due yet.
    manager->AddToList(Actions::kt3Music);
    EXPECT_EQ(LogCount("Interstitial"), 0);

    // adWatchedTime is the moment after which an ad is due. The reset puts it back to 9:55, so one
    // is due at 10:00, yet the next two actions do not bring it up. Reading does, and the timer
    // moves to 10:20: 20 minutes from the clock, not from 9:55.
    manager->AdTimeReset();
    manager->AddToList(Actions::kt4MusicPlus);
    manager->AddToList(Actions::online4OnlineShopping);
    EXPECT_EQ(LogCount("Interstitial"), 0);
    EXPECT_EQ(manager->adWatchedTime, At(9, 55));

    manager->AddToList(Actions::kt6ReadingBook);
    EXPECT_EQ(LogCount("Interstitial"), 1);
    EXPECT_EQ(manager->adWatchedTime, At(10, 20));
}

TEST_F(ListEditingTest, InterstitialTimerStandsStillWhenSwitchedOff) {
    manager->AdActive = false;
    manager->AdTimeReset();
    manager->AddToList(Actions::kt3Music);
    EXPECT_EQ(LogCount("Interstitial"), 0);
    EXPECT_EQ(manager->adWatchedTime, At(9, 55));
}

TEST_F(ListEditingTest, TurkishNotificationText) {
    StableButtons::language = 1;
    manager->AddToList(Actions::kt3Music);
    EXPECT_EQ(services.notifications.Scheduled().back().content.title, "Eylemler Bitti");
    EXPECT_EQ(services.notifications.Scheduled().back().content.text, "Yapacak bir şey kalmadı");
}

// A language changed between two additions changes the next notification's texts.
TEST_F(ListEditingTest, NotificationTextsFollowTheLanguageFromOneAdditionToTheNext) {
    struct Case {
        int language;
        const char* title;
        const char* text;
    };
    // Going back to 0 after 1 shows that the texts are chosen anew at each addition.
    for (const Case& c : {Case{0, "Actions are done", "Nothing left to do"},
                          Case{1, "Eylemler Bitti", "Yapacak bir şey kalmadı"},
                          Case{0, "Actions are done", "Nothing left to do"}}) {
        StableButtons::language = c.language;
        manager->AddToList(Actions::kt3Music);
        const NotificationContent& content = services.notifications.Scheduled().back().content;
        EXPECT_EQ(content.title, c.title) << c.language;
        EXPECT_EQ(content.text, c.text) << c.language;
        EXPECT_EQ(content.smallIcon, "smallicon") << c.language;
        EXPECT_EQ(content.largeIcon, "largeicon") << c.language;
    }
}

} // namespace
} // namespace tevik::testing
