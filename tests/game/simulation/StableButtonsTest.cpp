/*
 * Checks the buttons and answers that change the character directly: the system language taken at
 * creation, the mask button, the info button and the difficulty answer. Most tests trigger the
 * action, then compare the record with the scene objects or stored preferences that must agree
 * with it. The smoking tests go on to run steps, because the effects of a hard game build up over
 * time.
 */
#include "CharacterFixture.h"
#include "engine/scene/Image.h"

namespace tevik::test {
namespace {

using StableButtonsTest = CharacterFixture;

struct LanguageCase {
    const char* systemLanguage;
    int flag;
};

class LanguageFlagTest : public GameScreenFixture,
                         public testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageFlagTest, CreationTakesTheSystemLanguage) {
    // Both assignments must come before Open, because creating the component is what reads the
    // system language.
    services.language = FixedLanguage(GetParam().systemLanguage);
    // 7 is neither expected result, so a value left untouched cannot pass.
    StableButtons::language = 7;
    Open(R"({"objects": [{"name": "S", "components": [{"type": "StableButtons"}]}]})");
    EXPECT_EQ(StableButtons::language, GetParam().flag);
}

// Turkish gives 1, and the other languages tried here, German included, fall back to 0.
INSTANTIATE_TEST_SUITE_P(Phones, LanguageFlagTest,
                         testing::Values(LanguageCase{"tr", 1}, LanguageCase{"en", 0},
                                         LanguageCase{"de", 0}));

TEST_F(StableButtonsTest, MaskGoesOnOnlyWithStockAndUsesNone) {
    GameObject& button = Object("/ToDoPanel/MaskButton");
    // With no stock the click must change neither the record, the button's picture nor the mask in
    // the room.
    stats->MasknGloves = 0;
    runtime->Click(button);
    EXPECT_FALSE(stats->isGlovesNMaskOn);
    EXPECT_EQ(button.GetComponent<Image>()->picture, "todo_mask_off.svg");
    EXPECT_FALSE(Object("/Room/Tevik/Mask").ActiveSelf());

    stats->MasknGloves = 1;
    runtime->Click(button);
    EXPECT_TRUE(stats->isGlovesNMaskOn);
    // Wearing the mask needs stock but does not consume it.
    EXPECT_EQ(stats->MasknGloves, 1);
    EXPECT_EQ(button.GetComponent<Image>()->picture, "todo_mask_on.svg");
    EXPECT_TRUE(Object("/Room/Tevik/Mask").ActiveSelf());

    // Stock matters only for putting the mask on; with none left, the same button still takes it
    // off.
    stats->MasknGloves = 0;
    runtime->Click(button);
    EXPECT_FALSE(stats->isGlovesNMaskOn);
    EXPECT_EQ(button.GetComponent<Image>()->picture, "todo_mask_off.svg");
    EXPECT_FALSE(Object("/Room/Tevik/Mask").ActiveSelf());
}

TEST_F(StableButtonsTest, InfoButtonComesWithResearchAndStays) {
    GameObject& infoButton = Object("/Texts/Brain/Info70");
    stats->UpdateStatusList();
    EXPECT_FALSE(infoButton.ActiveSelf());
    stats->research2 = true;
    stats->UpdateStatusList();
    EXPECT_TRUE(infoButton.ActiveSelf());
    // Clearing the flag does not hide the button again: the evaluation only ever shows it here.
    stats->research2 = false;
    stats->UpdateStatusList();
    EXPECT_TRUE(infoButton.ActiveSelf());
}

using DifficultyTest = CharacterFixture;

TEST_F(DifficultyTest, HardGameMakesASmokerWithDamagedOrgans) {
    stats->Smokes(true);
    // The text has to match the log line letter for letter, odd spelling included.
    EXPECT_EQ(services.log.Lines().back(), "Allrgiht");
    EXPECT_EQ(services.preferences.GetInt("Started"), 1);
    EXPECT_TRUE(stats->isSmoking);
    EXPECT_EQ(stats->lungHealth, 100);
    EXPECT_EQ(stats->heartHealth, 100);
    EXPECT_EQ(stats->stomachHealth, 150);
    stats->checkStates();
    // Heart 100, stomach 150, and liver and kidney at 200 each make 650. The damaged lung is not
    // part of this sum.
    EXPECT_EQ(stats->biologicHealth, 650);
    // A lung at exactly 100 does not ache yet; the ache starts at 99.
    EXPECT_FALSE(stats->ribAche);
    EXPECT_TRUE(stats->isSmoking);
    EXPECT_EQ(stats->nicotineNeed, 1);
}

TEST_F(DifficultyTest, NormalGameOnlyMarksTheGameUnderWay) {
    const auto changed = ChangesOf([&] { stats->Smokes(false); });
    EXPECT_TRUE(changed.empty()) << changed.dump();
    EXPECT_EQ(services.preferences.GetInt("Started"), 1);
    EXPECT_EQ(services.log.Lines().back(), "Allrgiht");
}

TEST_F(DifficultyTest, AQuittingSmokerQuitsAfter144StepsWithoutACigarette) {
    stats->Smokes(true);
    // The need grows by one in each step without a cigarette, so 143 steps stop just short of
    // quitting and the next one completes it.
    for (int step = 0; step < 143; ++step)
        stats->checkStates();
    EXPECT_TRUE(stats->isSmoking);
    EXPECT_EQ(stats->nicotineNeed, 143);
    stats->checkStates();
    EXPECT_FALSE(stats->isSmoking);
    EXPECT_TRUE(stats->isRecoveringFromSmoking);
}

} // namespace
} // namespace tevik::test
