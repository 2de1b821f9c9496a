/*
 * Pins down the layout arithmetic that turns a local transform into a rect on the screen. A
 * WorldRect holds its box as it lies before turning, the turn in degrees about the box's centre,
 * and a signed scale already applied to the size. Place derives a child from its parent in those
 * terms, Contains tests a point against the turned box, and Inset cuts out a part that turns with
 * the whole. Coordinates grow right and down, so positive degrees turn clockwise.
 */
#include "apps/desktop/WorldRect.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

struct PlacementCase {
    const char* what;
    WorldRect parent;
    Transform local;
    WorldRect expected;
};

// Position is the top-left corner measured from the parent's top-left corner, and only the turn
// about z is set here.
Transform Local(Vec2 position, Vec2 size, Vec3 scale = {1, 1, 1}, float degrees = 0) {
    Transform transform;
    transform.position = {position.x, position.y, 0};
    transform.size = size;
    transform.scale = scale;
    transform.eulerDegrees = {0, 0, degrees};
    return transform;
}

// A 20x20 child at (10, 10) turned about the screen's horizontal (x) and vertical (y) axes.
Transform Tilted(float xDegrees, float yDegrees) {
    Transform transform = Local({10, 10}, {20, 20});
    transform.eulerDegrees = {xDegrees, yDegrees, 0};
    return transform;
}

// The parent a scaled or turned layout is checked in: a 200x200 box at (100, 100).
WorldRect Box(float degrees = 0, Vec2 scale = {1, 1}) {
    // Size takes the absolute scale so that a mirrored box keeps a positive width; the sign
    // travels on in scale alone. The centre stays at (200, 200): a scale of 2 gives a 400x400 box
    // at (0, 0).
    const float width = 200 * std::abs(scale.x);
    const float height = 200 * std::abs(scale.y);
    return {200 - width / 2, 200 - height / 2, width, height, degrees, scale};
}

class WorldRectPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(WorldRectPlacement, PlacesChildInParent) {
    const PlacementCase& c = GetParam();
    const WorldRect placed = c.parent.Place(c.local);
    EXPECT_NEAR(placed.x, c.expected.x, 1e-3) << c.what;
    EXPECT_NEAR(placed.y, c.expected.y, 1e-3) << c.what;
    EXPECT_NEAR(placed.width, c.expected.width, 1e-3) << c.what;
    EXPECT_NEAR(placed.height, c.expected.height, 1e-3) << c.what;
    EXPECT_NEAR(placed.degrees, c.expected.degrees, 1e-3) << c.what;
    // Scale gets no tolerance, unlike the values above, so half a turn about x or y has to come
    // out as a plain sign change.
    EXPECT_EQ(placed.scale, c.expected.scale) << c.what;
}

// Positions are easiest to follow through centres. Under the parent scaled by 2, the child's
// centre lies at (120, 120) before scaling, 80 left of and above the parent's centre; doubled,
// that is 160, so the centre moves to (40, 40) and the 40x40 box starts at (20, 20). Under the
// parent turned by 90, the centre (110, 110) is offset by (-90, -90), which turns into (90, -90),
// giving (290, 110) and a corner at (280, 100). In "turns add up" the child sits on the parent's
// centre, so only its angle changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldRectPlacement,
    testing::Values(PlacementCase{"top-level object on the screen",
                                  WorldRect::Screen(1080, 1920),
                                  Local({10, 20}, {100, 50}),
                                  {10, 20, 100, 50}},
                    PlacementCase{"child offset from the parent's top-left",
                                  Box(),
                                  Local({10, 30}, {20, 40}),
                                  {110, 130, 20, 40}},
                    PlacementCase{"own scale grows the rect around its centre",
                                  WorldRect::Screen(1080, 1920),
                                  Local({0, 0}, {100, 100}, {0.5f, 2, 1}),
                                  {25, -50, 50, 200, 0, {0.5f, 2}}},
                    PlacementCase{
                        "parent's scale moves and grows the child around the parent's centre",
                        Box(0, {2, 2}),
                        Local({10, 10}, {20, 20}),
                        {20, 20, 40, 40, 0, {2, 2}}},
                    PlacementCase{"parent's turn carries the child round clockwise",
                                  Box(90),
                                  Local({0, 0}, {20, 20}),
                                  {280, 100, 20, 20, 90}},
                    PlacementCase{"turns add up",
                                  Box(30),
                                  Local({90, 90}, {20, 20}, {1, 1, 1}, 15),
                                  {190, 190, 20, 20, 45}},
                    PlacementCase{"mirrored parent puts a left child on the right",
                                  Box(0, {-1, 1}),
                                  Local({0, 0}, {20, 20}),
                                  {280, 100, 20, 20, 0, {-1, 1}}},
                    PlacementCase{"half a turn about the horizontal axis turns it upside down",
                                  Box(),
                                  Tilted(180, 0),
                                  {110, 110, 20, 20, 0, {1, -1}}},
                    PlacementCase{"half a turn about the vertical axis mirrors it",
                                  Box(),
                                  Tilted(0, 180),
                                  {110, 110, 20, 20, 0, {-1, 1}}},
                    PlacementCase{"zero scale collapses the rect to its centre",
                                  WorldRect::Screen(1080, 1920),
                                  Local({100, 100}, {50, 50}, {0, 0, 1}),
                                  {125, 125, 0, 0, 0, {0, 0}}}));

struct ContainsCase {
    const char* what;
    WorldRect rect;
    Vec2 point;
    bool inside;
};

class WorldRectContains : public testing::TestWithParam<ContainsCase> {};

TEST_P(WorldRectContains, TellsWhetherPointIsInside) {
    const ContainsCase& c = GetParam();
    EXPECT_EQ(c.rect.Contains(c.point), c.inside) << c.what;
}

// Left and top edges count as inside, right and bottom do not, so rects that touch never both
// claim a point and an empty rect claims none. The 100x100 box turned by 45 degrees reaches about
// 70.7 from its centre (50, 50), which puts the upper tip near y = -20.7 and (50, -19) just
// inside. The 100x20 box turned by 90 covers x from 40 to 60 and y from 0 to 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldRectContains,
    testing::Values(
        ContainsCase{"middle", {0, 0, 100, 50}, {50, 25}, true},
        ContainsCase{"top-left corner belongs to the rect", {0, 0, 100, 50}, {0, 0}, true},
        ContainsCase{"right edge belongs to the neighbour", {0, 0, 100, 50}, {100, 25}, false},
        ContainsCase{"bottom edge belongs to the neighbour", {0, 0, 100, 50}, {50, 50}, false},
        ContainsCase{"left of the rect", {10, 0, 100, 50}, {9, 25}, false},
        ContainsCase{"empty rect holds nothing", {10, 10, 0, 0}, {10, 10}, false},
        ContainsCase{"turned 45 degrees: a corner of the unturned box is outside",
                     {0, 0, 100, 100, 45},
                     {5, 5},
                     false},
        ContainsCase{"turned 45 degrees: a tip of the diamond is inside",
                     {0, 0, 100, 100, 45},
                     {50, -19},
                     true},
        ContainsCase{
            "turned 90 degrees: a wide box stands upright", {0, 40, 100, 20, 90}, {50, 5}, true},
        ContainsCase{"turned 90 degrees: its former ends are outside",
                     {0, 40, 100, 20, 90},
                     {5, 50},
                     false}));

TEST(WorldRectInset, PartOfTurnedRectTurnsWithIt) {
    const WorldRect upsideDown{0, 0, 100, 50, 180};
    // The inset is measured in the unturned box, where its centre is (25, 25). Half a turn about
    // the whole's centre (50, 25) carries that to (75, 25), so the left half starts at x = 50 on
    // the screen.
    const WorldRect leftHalf = upsideDown.Inset(0, 0, 50, 50);
    EXPECT_NEAR(leftHalf.x, 50, 1e-3);
    EXPECT_NEAR(leftHalf.y, 0, 1e-3);
    EXPECT_EQ(leftHalf.degrees, 180);
}

TEST(WorldRectInset, PartOfUnturnedRectIsOffsetFromTopLeft) {
    const WorldRect inset = WorldRect{10, 20, 100, 50}.Inset(5, 10, 30, 20);
    EXPECT_NEAR(inset.x, 15, 1e-3);
    EXPECT_NEAR(inset.y, 30, 1e-3);
    EXPECT_EQ(inset.width, 30);
    EXPECT_EQ(inset.height, 20);
}

} // namespace
} // namespace tevik
