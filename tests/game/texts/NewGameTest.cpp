#include <gtest/gtest.h>

#include "support/GameScreenFixture.h"

#include <algorithm>

namespace tevik {
namespace {

// One tutorial page in the order the player meets them, with its title in both languages.
struct Page {
    const char* name;
    const char* titleTr;
    const char* titleEn;
};

constexpr Page kPages[] = {
    {"Pop_Txt_Tut_Welcoming", "Hoşgeldin!", "Welcome!"},
    {"Pop_Txt_Tut_Bar_Energy", "Enerji Barı", "Energy Bar"},
    {"Pop_Txt_Tut_Bar_Hunger", "Açlık Barı", "Hunger Bar"},
    {"Pop_Txt_Tut_Bar_Sleepiness", "Uykusuzluk Barı", "Sleepiness Bar"},
    {"Pop_Txt_Tut_Button_Info", "Bilgi Butonu", "Info Button"},
    {"Pop_Txt_Tut_Button_Todo", "Yapılacaklar Listesi", "To Do List"},
    {"Pop_Txt_Tut_Button_Mask", "Maske Butonu", "Mask Button"},
    {"Pop_Txt_Tut_CurrEvent", "Şu An Yapılan Eylem", "Current Action"},
    {"Pop_Txt_Tut_Difficulty", "Zorluk", "Difficulty"},
};

constexpr const char* kQuestion = "/Texts/PopUps/DifficultyQuestion";

// The game's own screens on a phone set to a language, played the way a player does: tap
// buttons by path and run frames.
class MainScreen : public test::GameScreenFixture {
protected:
    // Opens the shipped main screen on a phone set to this language.
    void OpenInLanguage(const char* languageCode) {
        services.language = FixedLanguage(languageCode);
        UseShippedScreens();
        OpenScreen(kMainScreen);
    }
    // Presses the button at the path and runs the frame after it.
    void Tap(const std::string& path) {
        Press(path);
        Frame();
    }
};

// A new game in the language of the phone.
class NewGameTest : public MainScreen, public testing::WithParamInterface<const char*> {
protected:
    NewGameTest() { OpenInLanguage(GetParam()); }

    bool Turkish() const { return std::string(GetParam()) == "tr"; }
    // The names of the tutorial pages on show now.
    std::vector<std::string> ShownPages() {
        std::vector<std::string> shown;
        GameObject* tutorial = runtime->Find("/Tutorial");
        for (std::size_t i = 0; tutorial && i < tutorial->ChildCount(); ++i)
            if (tutorial->Child(i)->ActiveSelf()) shown.push_back(tutorial->Child(i)->Name());
        return shown;
    }
    // Goes through every tutorial page, checking each is shown alone and in its language.
    void ReadTheTutorial() {
        for (const Page& page : kPages) {
            SCOPED_TRACE(page.name);
            EXPECT_EQ(ShownPages(), std::vector<std::string>{page.name});
            const std::string path = std::string("/Tutorial/") + page.name;
            EXPECT_EQ(TextAt(path + "/Title"), Turkish() ? page.titleTr : page.titleEn);
            EXPECT_FALSE(TextAt(path + "/Body").empty());
            EXPECT_EQ(TextAt(path + "/Button"), Turkish() ? "Anladım!" : "Got It!");
            Tap(path + "/Button");
        }
    }
};

TEST_P(NewGameTest, TheTutorialLeadsToTheDifficultyQuestionInTheLanguageOfThePhone) {
    Frame();
    ReadTheTutorial();

    EXPECT_EQ(runtime->Find("/Tutorial"), nullptr);
    ASSERT_NE(runtime->Find(kQuestion), nullptr);
    const std::string question = kQuestion;
    EXPECT_EQ(TextAt(question + "/Question"), Turkish() ? "Zorluk Seviyesi?" : "Difficulty?");
    EXPECT_EQ(TextAt(question + "/Topic"), Turkish() ? "Zorluk" : "Difficulty");
    EXPECT_EQ(TextAt(question + "/Yes Button"), Turkish() ? "Zor" : "Hard");
    EXPECT_EQ(TextAt(question + "/No Button"), "Normal");
    EXPECT_EQ(
        std::count(services.log.Lines().begin(), services.log.Lines().end(), "Question asked"), 1);
}

TEST_P(NewGameTest, TheClockWaitsForTheAnswerWhichStartsTheGame) {
    Frame();
    ReadTheTutorial();
    manager->AddToList(Actions::kt3Music);
    services.clock.AdvanceMinutes(45);
    for (int i = 0; i < 3; ++i)
        Frame();

    EXPECT_FALSE(manager->Owner().ActiveSelf());
    EXPECT_EQ(manager->doList->actions->front()->actualAction, Actions::kt3Music);
    EXPECT_FALSE(services.preferences.HasKey("Started"));

    const int lungBefore = stats->lungHealth;
    Tap(std::string(kQuestion) + "/Yes Button");

    EXPECT_EQ(runtime->Find(kQuestion), nullptr);
    EXPECT_TRUE(manager->Owner().ActiveSelf());
    EXPECT_EQ(services.preferences.GetInt("Started"), 1);
    EXPECT_TRUE(stats->isSmoking);
    EXPECT_EQ(stats->lungHealth, lungBefore - 100);
    Frame();
    EXPECT_NE(manager->doList->actions->front()->actualAction, Actions::kt3Music);
}

TEST_P(NewGameTest, NormalMakesANonSmoker) {
    Frame();
    ReadTheTutorial();
    Tap(std::string(kQuestion) + "/No Button");

    EXPECT_EQ(services.preferences.GetInt("Started"), 1);
    EXPECT_FALSE(stats->isSmoking);
    EXPECT_EQ(runtime->Find(kQuestion), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NewGameTest, testing::Values("en", "tr"));

class DaysAndRestartTest : public MainScreen {
protected:
    DaysAndRestartTest() {
        OpenInLanguage("en");
        Frame();
    }
    bool Shown(const char* day) {
        return runtime->Find(std::string("/Room/Days/") + day)->ActiveSelf();
    }
};

TEST_F(DaysAndRestartTest, OnlyTheLastDayShownStaysShown) {
    manager->Day1(true);
    manager->Day3(true);
    manager->Day2(true);

    EXPECT_FALSE(Shown("Day1"));
    EXPECT_TRUE(Shown("Day2"));
    EXPECT_FALSE(Shown("Day3"));
    manager->Day2(false);
    EXPECT_FALSE(Shown("Day2"));
}

TEST_F(DaysAndRestartTest, TheEndScreensButtonRestarts) {
    services.preferences.SetInt("Started", 1);
    manager->AddToList(Actions::kt3Music);
    const auto list = manager->doList;
    runtime->Find("/Texts/EndScreen")->SetActive(true);
    Press("/Texts/EndScreen/Restart");

    EXPECT_TRUE(list->actions->empty());
    EXPECT_FALSE(services.preferences.HasKey("Started"));
    EXPECT_EQ(runtime->CurrentScreen(), 1);
    Frame();
    EXPECT_EQ(runtime->CurrentScreen(), 0);
}

// The brain button, there from the first research level, opens the brain panel's texts on
// their card; the button again, or a tap on the card, puts them away.
TEST_F(DaysAndRestartTest, TheBrainButtonOpensAndClosesTheBrainTexts) {
    const auto shown = [this] { return runtime->Find("/Texts/Brain/Texts")->ActiveSelf(); };
    runtime->Find("/Texts/Brain/Info70")->SetActive(true);
    EXPECT_FALSE(shown());
    Press("/Texts/Brain/Info70");
    EXPECT_TRUE(shown());
    Press("/Texts/Brain/Info70");
    EXPECT_FALSE(shown());
    Press("/Texts/Brain/Info70");
    Press("/Texts/Brain/Texts");
    EXPECT_FALSE(shown());
}

} // namespace
} // namespace tevik
