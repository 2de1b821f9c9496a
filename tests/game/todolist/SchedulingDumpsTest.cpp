/*
 * Checks the JSON that the dumps give for the action list and for the controller, field by field,
 * on a main screen whose clock stands at 10:00.
 */
#include "MainScreenFixture.h"

namespace tevik::testing {
namespace {

class SchedulingDumpsTest : public MainScreenFixture {};

TEST_F(SchedulingDumpsTest, ListShowsEveryRecordWithItsFiveFields) {
    OpenAndStart();
    manager->AddToList(Actions::kt3Music);
    const auto list = dumps.Dump(*runtime, "list", "");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["actualAction"], "kt3Music");
    EXPECT_EQ(list[0]["finishTimeString"], "10/30/00");
    EXPECT_EQ(list[0]["finishTime"]["text"], "10:30:00");
    EXPECT_EQ(list[0]["finishTime"]["ticks"], At(10, 30).Ticks());
    EXPECT_EQ(list[0]["finishTime"]["kind"], 2);
    EXPECT_EQ(list[0]["AddictionAction"], false);
    EXPECT_TRUE(list[0].contains("actionDisplayName"));
}

TEST_F(SchedulingDumpsTest, ControllerShowsItsTimestamps) {
    // Has to come before OpenAndStart, while there is still no controller to dump.
    EXPECT_TRUE(dumps.Dump(*runtime, "controller", "").is_null()) << "no screen, no controller";
    OpenAndStart();
    const auto controller = dumps.Dump(*runtime, "controller", "");
    // The start sets the ad timer to the clock's time, while lastEventTime has not been set yet
    // and shows zero ticks.
    EXPECT_EQ(controller["adWatchedTime"]["ticks"], At(10, 0).Ticks());
    EXPECT_EQ(controller["lastEventTime"]["ticks"], 0);
    EXPECT_EQ(controller["actionMinutes"], 30);
    // Only the presence of these fields is checked; their values are left open.
    for (const char* field : {"specialAdTimes", "InfoCooldown", "SpecialActionCooldown"})
        EXPECT_TRUE(controller.contains(field)) << field;
}

} // namespace
} // namespace tevik::testing
