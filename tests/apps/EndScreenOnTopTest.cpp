#include "apps/common/GameSetup.h"
#include "apps/desktop/DrawList.h"
#include "engine/scene/GameObject.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>
#include <string>

namespace tevik {
namespace {

// The real main screen with its end screen shown: the settings gear, included after the
// texts, must neither show over it nor take its taps.
TEST(EndScreenOnTop, CoversTheSettingsGearAndKeepsItsTaps) {
    test::TestServices services;
    GameSetup game{services.all, TEVIK_ASSET_DIR,
                   std::string(TEVIK_ASSET_DIR) + "/scenes/screens.json"};
    game.Engine().OpenScreen(1);
    GameObject* end = game.Engine().Find("/Texts/EndScreen");
    GameObject* gear = game.Engine().Find("/Settings/Gear");
    ASSERT_NE(end, nullptr);
    ASSERT_NE(gear, nullptr);
    end->SetActive(true);

    const DrawList list = DrawList::Collect(game.Engine().Root(), WorldRect::Screen(1080, 1920));
    const auto drawnAt = [&list](const GameObject* object) {
        for (std::size_t i = 0; i < list.Items().size(); ++i)
            if (list.Items()[i].object == object) return i;
        return list.Items().size();
    };
    EXPECT_LT(drawnAt(gear), drawnAt(end));
    EXPECT_EQ(list.TopmostButtonAt({1030, 155}), nullptr) << "a tap on the gear's place";
    GameObject* restart = list.TopmostButtonAt({540, 1820});
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->Path(), "/Texts/EndScreen/Restart");
}

} // namespace
} // namespace tevik
