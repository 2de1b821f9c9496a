#include "engine/scene/Label.h"
#include "game/components/TextManager.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveRecovery.h"
#include "game/todolist/MainScreenFixture.h"

namespace tevik::testing {
namespace {

class SaveRecoveryScreenTest : public MainScreenFixture {
protected:
    // The language flag is process-wide; later tests find it as the fixture leaves it.
    ~SaveRecoveryScreenTest() override { StableButtons::language = 0; }

    // The text of the named label in the last pop-up opened.
    std::string PopUpText(const std::string& child) {
        GameObject* popUp = manager->textManager->pop_UpHolder;
        if (!popUp || !popUp->FindChild(child)) return "(no pop-up)";
        return popUp->FindChild(child)->GetComponentInChildren<Label>()->text;
    }
};

// On the shipped main screen: the player reads, in the phone's language, that the saved game
// could not be read.
TEST_F(SaveRecoveryScreenTest, ThePlayerIsToldInTheirLanguage) {
    const std::pair<int, std::pair<const char*, const char*>> languages[] = {
        {0, {SaveRecovery::UnreadableTextEn, SaveRecovery::UnreadableTitleEn}},
        {1, {SaveRecovery::UnreadableTextTr, SaveRecovery::UnreadableTitleTr}},
    };
    Open();
    for (const auto& [flag, texts] : languages) {
        GameUnderWay();
        StableButtons::language = flag;
        manager->textManager->popupCount = 0;
        EXPECT_FALSE(SaveRecovery::LoadOrRecover(*manager)) << "there is no save at all";
        EXPECT_EQ(PopUpText("Pop Up Text"), texts.first);
        EXPECT_EQ(PopUpText("TopicHolder"), texts.second);
        EXPECT_FALSE(preferences.HasKey(PreferenceKeys::Started));
    }
}

} // namespace
} // namespace tevik::testing
