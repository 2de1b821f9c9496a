/*
 * Drives the developer panel that moves finish times: a number of seconds is typed into the box,
 * then one button moves the first action and another moves them all. The new finish is the current
 * time plus those seconds, whatever the old finish was. Every test begins with three actions
 * ending at 10:30, 11:00 and 11:30.
 */
#include "engine/scene/InputField.h"
#include "MainScreenFixture.h"

#include "game/todolist/InputActionEditor.h"

namespace tevik::testing {
namespace {

constexpr const char* kInput = "/ToDoPanel/DevPanel/Seconds";

class ListEditorToolTest : public MainScreenFixture {
protected:
    void SetUp() override {
        // The mode is set before the screen opens, so the panel is there for the first frame.
        runtime->SetDeveloperMode(true);
        OpenAndStart();
        for (Actions action :
             {Actions::kt3Music, Actions::kt6ReadingBook, Actions::kt5PlayingGames})
            manager->AddToList(action);
    }
    // Taps the text box, which takes the keyboard, and types the text into it.
    void Type(const std::string& text) {
        Press(kInput);
        ASSERT_EQ(runtime->TextEntry(), Object(kInput).GetComponent<InputField>());
        runtime->TextEntry()->SetText(text);
    }
};

TEST_F(ListEditorToolTest, PanelIsHiddenOutsideDeveloperMode) {
    EXPECT_TRUE(Object("/ToDoPanel/DevPanel").ActiveSelf());
    runtime->SetDeveloperMode(false);
    runtime->OpenScreen(kMainScreen);
    EXPECT_FALSE(Object("/ToDoPanel/DevPanel").ActiveSelf());
}

TEST_F(ListEditorToolTest, MovingTheFirstActionNeitherSavesNorReplans) {
    // This is a copy, so the comparison below is with the schedule as it stood before the edit.
    const auto scheduled = services.notifications.Scheduled();
    Type("90");
    Press(std::string(kInput) + "/EditFirst");
    EXPECT_EQ(List()[0]->finishTime, At(10, 1, 30));
    EXPECT_EQ(List()[1]->finishTime, At(11, 0));
    EXPECT_EQ(services.log.Lines().back(), "3/14/2026 10:01:30 AM");
    ASSERT_EQ(services.notifications.Scheduled().size(), scheduled.size());
    EXPECT_EQ(services.notifications.Scheduled().back().content.fireTime,
              scheduled.back().content.fireTime);
}

TEST_F(ListEditorToolTest, MovingAllLetsTheClockCompleteThemOnConsecutiveFrames) {
    Type("60");
    Press(std::string(kInput) + "/EditAll");
    for (const auto& record : List())
        EXPECT_EQ(record->finishTime, At(10, 1));
    EXPECT_EQ(services.notifications.Scheduled().back().content.fireTime, At(10, 1));

    // All three actions are overdue at once, but a frame completes only one: three records become
    // two after the first frame, and after the third the idle action is left alone.
    services.clock.Set(At(10, 1, 1));
    Frame();
    EXPECT_EQ(List().size(), 2u);
    Frame();
    Frame();
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0]->actualAction, Actions::kt2KillingTime);
}

TEST_F(ListEditorToolTest, TextThatIsNotAWholeNumberChangesNothing) {
    const auto scheduled = services.notifications.Scheduled().size();
    // Text that merely begins with a number, such as 12x, is refused whole instead of being read
    // as 12.
    for (const char* text : {"abc", "1.5", "12x", " "}) {
        Type(text);
        Press(std::string(kInput) + "/EditFirst");
        Press(std::string(kInput) + "/EditAll");
    }
    EXPECT_EQ(List()[0]->finishTime, At(10, 30));
    EXPECT_EQ(services.notifications.Scheduled().size(), scheduled);
}

TEST_F(ListEditorToolTest, EmptyFieldStillReplansWhenMovingAll) {
    // The last record is taken out behind the manager's back, so the notification still stands at
    // 11:30. Only a replan can bring it to 11:00, the finish of the new last action, while the
    // finish times stay as they were.
    List().pop_back();
    Type("");
    Press(std::string(kInput) + "/EditFirst");
    Press(std::string(kInput) + "/EditAll");
    EXPECT_EQ(List()[0]->finishTime, At(10, 30));
    EXPECT_EQ(services.notifications.Scheduled().back().content.fireTime, At(11, 0));
}

TEST(WholeNumberText, ReadsSignedDecimalsWithSurroundingBlanks) {
    EXPECT_EQ(ParseWholeNumber(" 42 "), 42);
    EXPECT_EQ(ParseWholeNumber("-30"), -30);
    EXPECT_EQ(ParseWholeNumber("+7"), 7);
    EXPECT_EQ(ParseWholeNumber("99999999999"), std::nullopt) << "beyond 32 bits";
    EXPECT_EQ(ParseWholeNumber(""), std::nullopt);
}

} // namespace
} // namespace tevik::testing
