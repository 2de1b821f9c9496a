/*
 * Checks the wordings a TextManager holds, first on a bare object and then on the one the shipped
 * screen has loaded. The bare object shows what construction alone gives: tutorial texts in two
 * languages, some one-entry lists and other lists still empty. The shipped one shows which of
 * these the scene fills or extends. Language is the shared static StableButtons::language, read at
 * each call, so a test sets it before reading a text.
 */
#include "TextsScreen.h"

namespace tevik {
namespace {

using Texts = TextManager::Texts;
using Property = std::string (TextManager::*)() const;

// The order matters: OnlyTheFlagOneReadsTurkish reads entry 9 as GotItText, so a new entry belongs
// after it or that index must move too.
const Property kTutorialTexts[] = {
    &TextManager::WelcomingText,       &TextManager::EnergyBarText,
    &TextManager::HungerBarText,       &TextManager::SleepinessBarText,
    &TextManager::InfoButtonText,      &TextManager::ToDoButtonText,
    &TextManager::MaskButtonText,      &TextManager::CurrEventText,
    &TextManager::DifficultyText,      &TextManager::GotItText,
    &TextManager::WelcomingTopicText,  &TextManager::EnergyTopicText,
    &TextManager::HungerTopicText,     &TextManager::SleepinessTopicText,
    &TextManager::InfoTopicText,       &TextManager::ToDoTopicText,
    &TextManager::MaskTopicText,       &TextManager::CurrEventTopicText,
    &TextManager::DifficultyTopicText,
};

class CatalogueTest : public testing::Test {
protected:
    // The flag is static and outlives the fixture, so a test ending in Turkish would otherwise
    // pass its language on to the next one.
    ~CatalogueTest() override { StableButtons::language = 0; }
    // Each tutorial text as read under the flag.
    std::vector<std::string> TutorialTexts(int language) {
        // The flag stays at this value after the return; a caller that goes on reading texts has
        // to set it again.
        StableButtons::language = language;
        std::vector<std::string> read;
        for (Property property : kTutorialTexts)
            read.push_back((texts.*property)());
        return read;
    }
    TextManager texts;
};

TEST_F(CatalogueTest, OnlyTheFlagOneReadsTurkish) {
    const auto turkish = TutorialTexts(1);
    const auto english = TutorialTexts(0);

    // Compares entry by entry, so a text that reads the same in both languages fails, and the
    // printed number is its index in kTutorialTexts.
    for (std::size_t i = 0; i < turkish.size(); ++i)
        EXPECT_NE(turkish[i], english[i]) << i;
    EXPECT_EQ(turkish[9], "Anladım!");
    EXPECT_EQ(english[9], "Got It!");
    // Only 1 means Turkish; values above it, far above it and below zero must all fall back to
    // English.
    for (int other : {2, -1, 100})
        EXPECT_EQ(TutorialTexts(other), english) << other;
    // Reading Turkish again after the other values shows that a switch of language leaves nothing
    // behind in the object.
    EXPECT_EQ(TutorialTexts(1), turkish);
}

TEST_F(CatalogueTest, EachReadFollowsTheFlagOfThatMoment) {
    StableButtons::language = 1;
    // The text is returned by value, so this string stays Turkish when the flag changes on the
    // next line, while a new call gives English.
    const std::string first = texts.DifficultyTopicText();
    StableButtons::language = 0;

    EXPECT_EQ(first, "Zorluk");
    EXPECT_EQ(texts.DifficultyTopicText(), "Difficulty");
}

TEST_F(CatalogueTest, TheTutorialNamesTevik) {
    for (Property property : {&TextManager::InfoButtonText, &TextManager::ToDoButtonText,
                              &TextManager::CurrEventText}) {
        StableButtons::language = 1;
        // Turkish joins its case ending to the name with an apostrophe, so the suffix is part of
        // the search here, while English is searched for the bare name.
        EXPECT_NE((texts.*property)().find("Tevik'in"), std::string::npos);
        StableButtons::language = 0;
        EXPECT_NE((texts.*property)().find("Tevik"), std::string::npos);
    }
}

TEST_F(CatalogueTest, ConstructionListsHoldOneWordingEach) {
    // Each pair names the Turkish and the English list of one pop-up as member pointers, so one
    // loop can check them all on the same object.
    const std::pair<Texts TextManager::*, Texts TextManager::*> lists[] = {
        {&TextManager::thirstPopUpTr, &TextManager::thirstPopUpEn},
        {&TextManager::tirednessPopUpTr, &TextManager::tirednessPopUpEn},
        {&TextManager::quitSmokingPopUpTr, &TextManager::quitSmokingPopUpEn},
        {&TextManager::sleepFailPopUpTr, &TextManager::sleepFailPopUpEn},
        {&TextManager::killingTimeSucceedPopUpTr, &TextManager::killingTimeSucceedPopUpEn},
        {&TextManager::outMeetingPopUpTr, &TextManager::outMeetingPopUpEn},
    };
    for (const auto& [tr, en] : lists) {
        // The sizes are asserted, not just expected, because reading entry 0 of an empty vector
        // below would be undefined.
        ASSERT_EQ((texts.*tr).size(), 1u);
        ASSERT_EQ((texts.*en).size(), 1u);
        EXPECT_FALSE((texts.*tr)[0].empty());
        EXPECT_FALSE((texts.*en)[0].empty());
    }
    EXPECT_EQ(texts.sleepFailPopUpEn[0],
              "I couldn't sleep. I either lack melatonin or I am having insomnia issues");
}

TEST_F(CatalogueTest, SceneFamiliesStartEmpty) {
    EXPECT_TRUE(texts.InfoTextsEn.empty());
    EXPECT_TRUE(texts.knowledgePopUpTr.empty());
    EXPECT_TRUE(texts.lungTextRndmEn.empty());
    EXPECT_TRUE(texts.heart100text.empty());
}

class ShippedCatalogueTest : public test::TextsScreen {};

TEST_F(ShippedCatalogueTest, TheSceneGivesEverySceneFamilyBothLanguages) {
    const Texts TextManager::*lists[] = {
        &TextManager::InfoTextsTr,         &TextManager::InfoTextsEn,
        &TextManager::ribAcheInfoTextTr,   &TextManager::ribAcheInfoTextEn,
        &TextManager::bellyAcheInfoTextTr, &TextManager::bellyAcheInfoTextEn,
        &TextManager::heartPopUpTextTr,    &TextManager::heartPopUpTextEn,
        &TextManager::liverPopUpTextTr,    &TextManager::liverPopUpTextEn,
        &TextManager::stomachPopUpTextTr,  &TextManager::stomachPopUpTextEn,
        &TextManager::kidneyPopUpTextTr,   &TextManager::kidneyPopUpTextEn,
        &TextManager::lungPopUpTextTr,     &TextManager::lungPopUpTextEn,
        &TextManager::knowledgePopUpTr,    &TextManager::knowledgePopUpEn,
    };
    for (auto list : lists) {
        // An empty list has to stop the test here, since the loop over its wordings would
        // otherwise run zero times and pass.
        ASSERT_FALSE((texts->*list).empty());
        for (const std::string& wording : texts->*list)
            EXPECT_FALSE(wording.empty());
    }
    for (const char* organ :
         {"Lung", "Stomach", "Liver", "Kidney", "Heart", "Dopamin", "Serotonin", "Endorfin"}) {
        // Three depths in two languages for eight labels give 48 readings; the writer runs again
        // after each flag change because the labels hold plain text.
        for (auto write : {&TextManager::Brain50InfoTexts, &TextManager::Brain70InfoTexts,
                           &TextManager::Brain100InfoTexts}) {
            for (int language : {0, 1}) {
                StableButtons::language = language;
                (texts->*write)();
                EXPECT_FALSE(TextAt(std::string("/Texts/Brain/Texts/") + organ).empty()) << organ;
            }
        }
    }
}

TEST_F(ShippedCatalogueTest, SceneListsReplaceTheDefaultAndKeepItFirst) {
    // A bare object keeps the construction defaults, which the scene's lists are compared with
    // below.
    const TextManager defaults;

    // More than one entry proves the scene supplied its own list; the default wording must still
    // be its first entry.
    EXPECT_GT(texts->killingTimeSucceedPopUpEn.size(), 1u);
    EXPECT_EQ(texts->killingTimeSucceedPopUpEn[0], defaults.killingTimeSucceedPopUpEn[0]);
    EXPECT_EQ(texts->sleepSucceedPopUpTr, defaults.sleepSucceedPopUpTr);
    EXPECT_EQ(texts->endHadReadEn, "hours long read boooks");
}

} // namespace
} // namespace tevik
