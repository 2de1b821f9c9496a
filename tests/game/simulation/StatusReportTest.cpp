/*
 * Checks which pop-ups and info-page lines the status evaluation produces from the character's
 * values. Tests set fields directly, call the evaluation and count new pop-ups and matching lines,
 * mostly just on either side of a limit. Many conditions remember that they were reported, so a
 * repeated call with the same values should stay silent until the value has recovered. Others
 * repeat each time or leave their line for good, which makes the sequence of calls within a test
 * matter.
 */
#include "CharacterFixture.h"

#include <algorithm>
#include <functional>

namespace tevik::test {
namespace {

using S = NewAnatolianStats;
using T = TextManager;

// The status evaluation on its own, as it runs when the main screen opens and at the end of
// every step, read through the pop-ups and the info page the player sees.
class StatusReportTest : public CharacterFixture {
protected:
    // Runs one evaluation and returns how many pop-ups it opened.
    int Evaluate() {
        // Pop-ups stay open between calls, so the earlier number is subtracted to count just the
        // new ones.
        const auto before = OpenPopUps().size();
        stats->UpdateStatusList();
        return static_cast<int>(OpenPopUps().size() - before);
    }
    // How many info-page slots show this line.
    int Lines(const std::string& line) {
        // Counting, instead of only looking for the line, also reveals a line written twice.
        const auto lines = InfoLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(StatusReportTest, NewGameShowsHappinessAndHavingQuitSmokingWithoutPopUps) {
    EXPECT_EQ(Evaluate(), 0);
    // The lists are compared in order, so the happiness line must come first.
    EXPECT_EQ(InfoLines(),
              (std::vector<std::string>{texts->happynessInfoEn, texts->quitSmokingInfoEn}));
}

TEST_F(StatusReportTest, ThirstReportsOncePerSpell) {
    const std::string line = "Dehydration";
    // The limit lies between 10 and 11: 11 starts a spell, 12 continues it silently, and 10 ends
    // it, removes the line and arms the pop-up for the next spell.
    stats->thirst = 11;
    EXPECT_EQ(Evaluate(), 1);
    EXPECT_EQ(Lines(line), 1);
    stats->thirst = 12;
    EXPECT_EQ(Evaluate(), 0);
    EXPECT_EQ(Lines(line), 1);
    stats->thirst = 10;
    EXPECT_EQ(Evaluate(), 0);
    EXPECT_EQ(Lines(line), 0);
    stats->thirst = 11;
    EXPECT_EQ(Evaluate(), 1);
    EXPECT_EQ(Lines(line), 1);
}

TEST_F(StatusReportTest, CriticalHeartPopsUpTwiceThenOnceEveryTime) {
    stats->heartHealth = 45;
    // The flag is set by hand because the evaluation runs here without a step. One of the two
    // first pop-ups appears once, and the other returns on each evaluation while the heart is
    // critical.
    stats->heartCritHealth = true;
    EXPECT_EQ(Evaluate(), 2);
    EXPECT_EQ(Evaluate(), 1);
    stats->heartHealth = 60;
    stats->heartCritHealth = false;
    EXPECT_EQ(Evaluate(), 0);
}

TEST_F(StatusReportTest, EachCriticalOrganPopsUpOnce) {
    stats->liverHealth = stats->kidneyHealth = 49;
    EXPECT_EQ(Evaluate(), 2);
    EXPECT_EQ(Evaluate(), 0);
    // 50 is already healthy and re-arms the liver's message. The kidney stays at 49 and remains
    // silent, so the last evaluation opens one pop-up and not two.
    stats->liverHealth = 50;
    Evaluate();
    stats->liverHealth = 49;
    EXPECT_EQ(Evaluate(), 1);
}

TEST_F(StatusReportTest, AchesWriteOneOfTheirWordings) {
    // 99 is the first value below the limit of 100 for both aches.
    stats->lungHealth = 99;
    stats->stomachHealth = 99;
    Evaluate();
    Evaluate();
    const auto lines = InfoLines();
    // The wording is drawn at random, so any text of the list counts as a match. A total of 1
    // after two evaluations shows that the second did not add another wording.
    const auto countOf = [&](const T::Texts& wordings) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::find(wordings.begin(), wordings.end(), line) != wordings.end();
        });
    };
    EXPECT_EQ(countOf(texts->ribAcheInfoTextEn), 1);
    EXPECT_EQ(countOf(texts->bellyAcheInfoTextEn), 1);
}

TEST_F(StatusReportTest, SleepinessWithTheGameUnderWay) {
    // Without a game under way the sleepiness pop-up would be held back and only its line written.
    StartGame();
    const std::string& line = texts->sleepinessInfoEn;
    stats->melatonin = 40;
    EXPECT_EQ(Evaluate(), 1);
    EXPECT_EQ(Lines(line), 1);
    stats->melatonin = 41;
    EXPECT_EQ(Evaluate(), 0);
    EXPECT_EQ(Lines(line), 1);
    // Waking at exactly 32 takes the line away and re-arms both messages...
    stats->melatonin = 32;
    EXPECT_EQ(Evaluate(), 0);
    EXPECT_EQ(Lines(line), 0);
    // ...so the next evaluation at 32 pops up, and the line comes and goes again.
    EXPECT_EQ(Evaluate(), 1);
    EXPECT_EQ(Lines(line), 0);
    // Below 32 the condition is quiet again: no pop-up and no line.
    stats->melatonin = 31;
    EXPECT_EQ(Evaluate(), 0);
    EXPECT_EQ(Lines(line), 0);
}

TEST_F(StatusReportTest, BeforeTheDifficultyAnswerOnlyLinesAreWritten) {
    stats->melatonin = 40;
    stats->energy = 30;
    EXPECT_EQ(Evaluate(), 0);
    EXPECT_EQ(Lines(texts->sleepinessInfoEn), 1);
    // The evaluation before the answer wrote the line but did not use up the pop-ups, so both
    // still come once the game has started.
    StartGame();
    EXPECT_EQ(Evaluate(), 2); // sleepiness and tiredness
    EXPECT_EQ(Evaluate(), 0);
}

TEST_F(StatusReportTest, InsomniaBringsDepressionAndBothGoTogether) {
    stats->insomnia = 53;
    Evaluate();
    EXPECT_EQ(Lines(texts->insomniaInfoEn), 1);
    EXPECT_EQ(Lines(texts->depressionInfoEn), 1);
    // A second evaluation must not write the depression line twice.
    Evaluate();
    EXPECT_EQ(Lines(texts->depressionInfoEn), 1);
    // Depression caused by insomnia ends as soon as insomnia falls from 53 to 52.
    stats->insomnia = 52;
    Evaluate();
    EXPECT_EQ(Lines(texts->insomniaInfoEn), 0);
    EXPECT_EQ(Lines(texts->depressionInfoEn), 0);
}

TEST_F(StatusReportTest, AnxiousDepressionLastsUntilAnxietyAndInsomniaFall) {
    stats->anxiety = 101;
    Evaluate();
    EXPECT_TRUE(stats->isDepressed);
    EXPECT_EQ(Lines(texts->depressionInfoEn), 1);
    // Anxiety is back at its limit, but depression that began with anxiety also waits for insomnia
    // to fall to 26. At 27 it still holds, although insomnia alone would need 53 to cause it.
    stats->anxiety = 100;
    stats->insomnia = 27;
    Evaluate();
    EXPECT_EQ(Lines(texts->depressionInfoEn), 1);
    stats->insomnia = 26;
    Evaluate();
    EXPECT_EQ(Lines(texts->depressionInfoEn), 0);
}

TEST_F(StatusReportTest, TerrorPopsUpEveryTimeAndItsLineNeverStays) {
    stats->anxiety = 76;
    EXPECT_EQ(Evaluate(), 1);
    EXPECT_EQ(Evaluate(), 1);
    // The pop-up has no memory here, and the line is already gone again when the evaluation
    // returns.
    EXPECT_EQ(Lines(texts->anxietyInfoEn), 0);
}

TEST_F(StatusReportTest, BoredomPopsUpOnceAndItsLineGoesWithIt) {
    stats->serotonin = 39;
    EXPECT_EQ(Evaluate(), 1);
    EXPECT_TRUE(stats->isBored);
    EXPECT_EQ(Evaluate(), 0);
    EXPECT_EQ(Lines(texts->boredomInfoEn), 1);
    // The limit lies between 39 and 40, and reaching 40 removes the line.
    stats->serotonin = 40;
    Evaluate();
    EXPECT_EQ(Lines(texts->boredomInfoEn), 0);
}

TEST_F(StatusReportTest, LinesThatStayForTheRestOfTheGame) {
    stats->knowledgeResearch = stats->knowledgeSocialMedia = stats->knowledgeTelevision = 10;
    stats->borderlineNegativeCount = stats->borderlinePositiveCount = 20;
    Evaluate();
    // One of the values behind each line drops to zero, and both lines stay: these conditions
    // write their line but do not take it back.
    stats->knowledgeResearch = 0;
    stats->borderlineNegativeCount = 0;
    Evaluate();
    EXPECT_EQ(Lines(texts->confusedInfoEn), 1);
    EXPECT_EQ(Lines(texts->borderlineInfoEn), 1);
}

TEST_F(StatusReportTest, FirstSymptomsOnceForTheGame) {
    stats->isInfected = true;
    // Symptoms are reported when the infection count has reached the incubation period, here 3 and
    // 3.
    stats->infectionCount = stats->incubationPeriod = 3;
    EXPECT_EQ(Evaluate(), 1);
    EXPECT_EQ(Lines(texts->symptomsInfoEn), 1);
    EXPECT_EQ(Evaluate(), 0);
    EXPECT_EQ(Lines(texts->symptomsInfoEn), 1);
}

TEST_F(StatusReportTest, SmokingRemovesTheQuitLineAndItDoesNotComeBack) {
    stats->energy = 50;
    Evaluate();
    // Smoking removes the line at once, before any evaluation runs.
    stats->smoking();
    EXPECT_EQ(Lines(texts->quitSmokingInfoEn), 0);
    // Even with no nicotine need left, the evaluation does not write the quit line again.
    stats->nicotineNeed = 0;
    Evaluate();
    EXPECT_EQ(Lines(texts->quitSmokingInfoEn), 0);
}

struct AddictionLineCase {
    // Pointers to members let one test body serve all activities: the counter is applied to the
    // character and the line to the texts.
    int S::*counter;
    int limit;
    std::string T::*line;
};

// Derives from StatusReportTest to share Evaluate and Lines.
class AddictionLineTest : public StatusReportTest,
                          public testing::WithParamInterface<AddictionLineCase> {};

TEST_P(AddictionLineTest, LineFromTheLimitAndGoneBelowIt) {
    const AddictionLineCase& c = GetParam();
    stats->*c.counter = c.limit;
    Evaluate();
    // The second evaluation at the limit must leave a single line.
    Evaluate();
    EXPECT_EQ(Lines(texts->*c.line), 1);
    // One below the limit is enough to remove the line, so a limit of 20 means shown at 20 and
    // gone at 19.
    stats->*c.counter = c.limit - 1;
    Evaluate();
    EXPECT_EQ(Lines(texts->*c.line), 0);
}

// The limits differ by activity: movies need 40 and music 50, the others 20.
INSTANTIATE_TEST_SUITE_P(
    Activities, AddictionLineTest,
    testing::Values(AddictionLineCase{&S::playinGamesCount, 20, &T::gameInfoEn},
                    AddictionLineCase{&S::televisionCount, 20, &T::televisionInfoEn},
                    AddictionLineCase{&S::socialMediaCount, 20, &T::socialMediaInfoEn},
                    AddictionLineCase{&S::readingCount, 20, &T::readingInfoEn},
                    AddictionLineCase{&S::moviesCount, 40, &T::watchingInfoEn},
                    AddictionLineCase{&S::chattingCount, 20, &T::chatInfoEn},
                    AddictionLineCase{&S::musicCount, 50, &T::musicInfoEn}));

TEST_F(StatusReportTest, TheStepKeepsTheChatLineInStepWithTheReport) {
    // 22 is above the chat limit of 20. Whole steps run here instead of the bare evaluation, and
    // together they must still leave exactly one line.
    stats->chattingCount = 22;
    stats->checkStates();
    stats->checkStates();
    EXPECT_EQ(Lines(texts->chatInfoEn), 1);
}

// The scene may name the outcomes by other keys; the reports follow the keys it gives. Here the
// keys of showing and removing a line are swapped, so a new game removes its happiness line
// and writes the thirst line it would have removed.
TEST_F(StatusReportTest, ReportsFollowTheOutcomeKeysTheSceneGives) {
    nlohmann::json character = nlohmann::json::parse(ShippedMainFile("character.json"));
    // A std::function with a declared type, because the lambda calls itself by name for nested
    // nodes.
    const std::function<void(nlohmann::json&)> swapKeys = [&](nlohmann::json& node) {
        // The type check comes first because value() throws on anything but an object.
        if (node.is_object() && node.value("type", "") == "NewAnatolianStats") {
            node["showInfo"] = "Hide On Info Page";
            node["hideInfo"] = "Show On Info Page";
        }
        // Only objects and arrays are entered. Iterating over a plain JSON value such as a number
        // yields that value itself, so without this check the recursion would not end.
        if (node.is_structured())
            for (auto& child : node)
                swapKeys(child);
    };
    swapKeys(character);
    OpenWithCharacter(character.dump());
    // The line is written by hand first, so that its removal by the swapped keys can be seen.
    texts->ShowOnInfo(texts->happynessInfoEn);

    EXPECT_EQ(Evaluate(), 0);
    EXPECT_EQ(Lines(texts->happynessInfoEn), 0);
    EXPECT_EQ(Lines("Dehydration"), 1);
}

} // namespace
} // namespace tevik::test
