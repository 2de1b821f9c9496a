/*
 * Loads a screen from the asset folder through the real game setup and taps on it without a
 * window. A press and a release go through the tap tracker, the button it returns is clicked on
 * the engine, and the message label shows whether anything happened. The positions and texts
 * expected here must match the fixture screen's data.
 */
#include "apps/common/GameSetup.h"
#include "apps/desktop/DrawList.h"
#include "apps/desktop/TapTracker.h"
#include "engine/scene/Label.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>
#include <string>

namespace tevik {
namespace {

const std::string kFixtureScreens = std::string(TEVIK_ASSET_DIR) + "/scenes/fixture-screens.json";

TEST(FixtureScreenList, NamesFilesBesideTheList) {
    const auto files = GameSetup::ScreenFiles(kFixtureScreens);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], std::string(TEVIK_ASSET_DIR) + "/scenes/fixture.json");
}

// The desktop's fixture screen, opened headless: what a tap on the window would reach.
class FixtureScreen : public testing::Test {
protected:
    void SetUp() override { game.Engine().OpenScreen(0); }

    // Returns a marker text when the object is absent, so the comparison fails readably. An object
    // found at that path must carry a Label.
    std::string MessageText() {
        GameObject* message = game.Engine().Find("/Room/Message");
        return message ? message->GetComponent<Label>()->text : "<missing>";
    }

    // Declared before the game, which is built from it, and so destroyed after it.
    test::TestServices services;
    GameSetup game{services.all, TEVIK_ASSET_DIR, kFixtureScreens};
};

TEST_F(FixtureScreen, TapOnTheTeaButtonChangesTheMessage) {
    ASSERT_EQ(MessageText(), "Yapacak bir şey kalmadı");
    TapTracker taps(WorldRect::Screen(1080, 1920));
    // The middle of the button's rect, over its caption.
    taps.Press(game.Engine().Root(), {540, 1580});
    GameObject* button = taps.Release(game.Engine().Root(), {540, 1580});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Path(), "/Room/Tea");
    // The tracker only reports the button; acting on it is the caller's step.
    game.Engine().Click(*button);
    EXPECT_EQ(MessageText(), "Bir bardak ılık çay iç, güzel şeyler düşün");
}

TEST_F(FixtureScreen, TapBesideTheButtonReachesNothing) {
    TapTracker taps(WorldRect::Screen(1080, 1920));
    // Same height as the button's middle but far to its left.
    taps.Press(game.Engine().Root(), {100, 1580});
    EXPECT_EQ(taps.Release(game.Engine().Root(), {100, 1580}), nullptr);
    EXPECT_EQ(MessageText(), "Yapacak bir şey kalmadı");
}

} // namespace
} // namespace tevik
