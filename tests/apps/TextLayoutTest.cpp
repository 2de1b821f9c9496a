/*
 * Checks the two calculations behind drawing text in a rect: the largest font size whose block
 * fits, and where that block goes. Sizes are tried through a measuring function passed in, so a
 * simple made-up font replaces real glyphs and the results can be worked out by hand. Placement
 * takes the finished block's extent and the alignment.
 */
#include "apps/desktop/TextLayout.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

// A stand-in for a font: every character is a square as wide and tall as the size, and lines
// wrap at `wrapWidth`.
TextLayout::Measure Squares(int characters, int wrapWidth, int* calls = nullptr) {
    // Captures by value, so the function outlives this call; the counter behind `calls` must live
    // as long as it is used.
    return [=](int size) {
        if (calls) ++*calls;
        // At least one character to a line: a size above the wrap width would give 0 and a
        // division by zero below.
        const int perLine = std::max(1, wrapWidth / size);
        // Rounds up, so a partly filled line counts: 21 characters at ten to a line make three.
        const int lines = (characters + perLine - 1) / perLine;
        return TextExtent{std::min(characters, perLine) * size, lines * size};
    };
}

struct FitCase {
    const char* what;
    int largest;
    int smallest;
    int characters;
    TextExtent box;
    int expected;
};

class TextLayoutBestFit : public testing::TestWithParam<FitCase> {};

TEST_P(TextLayoutBestFit, PicksLargestSizeThatFits) {
    const FitCase& c = GetParam();
    EXPECT_EQ(
        TextLayout::BestFitSize(c.largest, c.smallest, c.box, Squares(c.characters, c.box.width)),
        c.expected)
        << c.what;
}

// In the second case 21 px would put nine characters on a line, making three lines of 63 px in a
// 40 px box, so 20 is the largest. If the minimum exceeds the largest size, the largest is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutBestFit,
    testing::Values(FitCase{"short text keeps the full size", 40, 10, 4, {400, 100}, 40},
                    // 20 characters at 20 px: ten to a 200 px line, two lines 40 px in all.
                    FitCase{"long text shrinks until the lines fit", 60, 10, 20, {200, 40}, 20},
                    FitCase{"nothing fits: the smallest size", 60, 30, 200, {100, 40}, 30},
                    FitCase{"minimum above the size: the size", 20, 30, 4, {400, 100}, 20},
                    FitCase{"exact fit counts as fitting", 50, 10, 4, {200, 50}, 50},
                    FitCase{"one size only", 24, 24, 100, {10, 10}, 24}));

// The answer is 15: twenty to a line, three lines, 45 px. Stepping down from 200 would measure 186
// sizes to get there, while halving the range takes about eight.
TEST(TextLayoutBestFitCost, MeasuresAHandfulOfSizesNotEveryOne) {
    int calls = 0;
    TextLayout::BestFitSize(200, 1, {300, 50}, Squares(60, 300, &calls));
    EXPECT_LE(calls, 10);
}

struct PlaceCase {
    const char* what;
    WorldRect rect;
    TextExtent block;
    TextAlign align;
    Vec2 topLeft;
};

class TextLayoutPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(TextLayoutPlace, PutsBlockWhereAlignmentSays) {
    const PlaceCase& c = GetParam();
    const WorldRect placed = TextLayout::Place(c.rect, c.block, c.align);
    EXPECT_NEAR(placed.x, c.topLeft.x, 1e-3) << c.what;
    EXPECT_NEAR(placed.y, c.topLeft.y, 1e-3) << c.what;
    EXPECT_EQ(placed.width, static_cast<float>(c.block.width)) << c.what;
    EXPECT_EQ(placed.degrees, c.rect.degrees) << c.what;
}

// Blocks are centred vertically: 100 + (100 - 40) / 2 = 130, and (100 - 140) / 2 = -20 for the
// tall one. The turned rect has its centre at 300, 150; half a turn about it carries the block
// from 100 to 300 across, and the corner is given as if the block were unturned.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutPlace,
    testing::Values(
        PlaceCase{"left", {100, 100, 400, 100}, {200, 40}, TextAlign::Left, {100, 130}},
        PlaceCase{"centre", {100, 100, 400, 100}, {200, 40}, TextAlign::Center, {200, 130}},
        PlaceCase{"right", {100, 100, 400, 100}, {200, 40}, TextAlign::Right, {300, 130}},
        PlaceCase{"taller than the rect spills evenly",
                  {0, 0, 400, 100},
                  {400, 140},
                  TextAlign::Center,
                  {0, -20}},
        PlaceCase{"upside down, left-aligned text ends up on the right",
                  {100, 100, 400, 100, 180},
                  {200, 40},
                  TextAlign::Left,
                  {300, 130}}));

} // namespace
} // namespace tevik
