#include "MainScreenFixture.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/Serializer.h"

namespace tevik::testing {
namespace {

// Near the calendar's end (9999-12-31 23:59:59.9999999) finish times saturate at its last
// tick: the game goes on adding, completing and saving actions.
class EndOfCalendarTest : public MainScreenFixture {
protected:
    static constexpr DateTime last{DateTime::MaxTicks, DateTimeKind::Local};

    // The finish times of the list as the save file holds them.
    std::vector<std::int64_t> SavedFinishTicks() {
        const auto saved =
            Serializer::Load<std::shared_ptr<ActionList>>(services.dataFolder, SaveFile::ToDoList);
        std::vector<std::int64_t> ticks;
        for (const auto& record : *saved)
            ticks.push_back(record->finishTime.Ticks());
        return ticks;
    }
};

TEST_F(EndOfCalendarTest, EightHoursAtTheLastHourOfTheCalendarFillsUpToTheLastTick) {
    services.clock.Set(DateTime::FromCalendar(9999, 12, 31, 23, 0, 0));
    OpenAndStart();
    Press("/ToDoPanel/Sleep8");
    Frame();
    ASSERT_EQ(List().size(), 16u);
    EXPECT_EQ(List()[0]->finishTime, DateTime::FromCalendar(9999, 12, 31, 23, 30, 0));
    for (std::size_t i = 1; i < List().size(); ++i)
        EXPECT_EQ(List()[i]->finishTime, last) << i;
    EXPECT_EQ(SavedFinishTicks().back(), DateTime::MaxTicks);

    // The clock reaches the last tick too; the first action completes, the rest wait.
    services.clock.Set(last);
    Frame();
    EXPECT_EQ(List().size(), 15u);
    manager->AddToList(Actions::kt3Music);
    Frame();
    EXPECT_EQ(List().back()->finishTime, last);
}

TEST_F(EndOfCalendarTest, SavedFinishTimesAtTheLastTickLoadAndTakeMoreActions) {
    GameUnderWay();
    Saved(Actions::kt3Music, last);
    Saved(Actions::kt6ReadingBook, last);
    OpenAndStart();
    ASSERT_EQ(List().size(), 2u) << "nothing is due before the last tick";
    manager->AddToList(Actions::kt5PlayingGames);
    manager->SleepXHours(2);
    Frame();
    ASSERT_EQ(List().size(), 5u);
    for (const auto& record : List())
        EXPECT_EQ(record->finishTime, last);
    EXPECT_EQ(SavedFinishTicks(), std::vector<std::int64_t>(5, DateTime::MaxTicks));
}

} // namespace
} // namespace tevik::testing
