/*
 * Runs the shipped room once for each row of a table and checks the animator state and the picture
 * that result from the action at the head of the list and from the first symptom.
 */
#include "MainScreenFixture.h"

#include "engine/scene/Animator.h"
#include "engine/scene/Image.h"

namespace tevik::testing {
namespace {

// The pose the shipped room shows for the action under way and the character's state.
struct PoseCase {
    Actions head;
    bool sick;
    const char* state;
    const char* picture;
};

// Lets the test framework print a case by its state name in place of its raw bytes.
void PrintTo(const PoseCase& c, std::ostream* out) { *out << c.state; }

class CharacterPoseTest : public MainScreenFixture, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(CharacterPoseTest, TheActionUnderWayAndHisStateChooseThePose) {
    const PoseCase& c = GetParam();
    GameUnderWay();
    // The action ends after the clock's starting time, so it is still under way when the pose is
    // read.
    Saved(c.head, At(10, 30));
    OpenAndStart();
    stats->firstSymptom = c.sick;
    Frame();
    Frame();
    GameObject& tevik = Object("/Room/Tevik");
    EXPECT_EQ(tevik.GetComponent<Animator>()->CurrentState(), c.state);
    EXPECT_EQ(tevik.GetComponent<Image>()->picture, c.picture);
}

// Killing time has its own "Idle" state, unlike reading, which is in the same group. The two
// sleeping rows differ only in the symptom and show that sickness wins over the action.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterPoseTest,
    ::testing::Values(PoseCase{Actions::kt2KillingTime, false, "Idle", "room_tevik.svg"},
                      PoseCase{Actions::kt6ReadingBook, false, "KillingTime", "room_tevik.svg"},
                      PoseCase{Actions::sc1CookingFood, false, "SelfCare", "room_tevik.svg"},
                      PoseCase{Actions::sc4Sleeping, false, "Sleeping", "room_tevik_sleep.svg"},
                      PoseCase{Actions::out4Meeting, false, "Out", "room_tevik.svg"},
                      PoseCase{Actions::online2FoodOrdering, false, "Online", "room_tevik.svg"},
                      PoseCase{Actions::news2Television, false, "News", "room_tevik.svg"},
                      PoseCase{Actions::sc4Sleeping, true, "Sick", "room_tevik_sick.svg"}));

} // namespace
} // namespace tevik::testing
