/*
 * Runs the character's simulation step, checkStates, and checks which numbers and flags it leaves
 * behind. A test writes the fields it cares about into the fixture's stats, runs one or more steps
 * and compares the record; fields it leaves alone keep their starting values, and many expected
 * numbers rest on those. Rules with several sides are driven by tables of cases, where a struct
 * holds both the prepared and the expected values. The infection tests also queue random draws,
 * which must be in place before the step and in the order in which it takes them.
 */
#include "CharacterFixture.h"

namespace tevik::test {
namespace {

using StepTest = CharacterFixture;

// Pins the record after the first step of a new game, so a changed starting value or rate shows up
// here. The step's own changes are already included: 3389 is what one draught of 11 leaves of a
// stock of 3400, and hunger has had its rise of 3.
TEST_F(StepTest, FreshGameFirstStep) {
    stats->checkStates();
    EXPECT_EQ(stats->daysCount, 1);
    EXPECT_EQ(stats->hunger, 25);
    EXPECT_EQ(stats->waterStok, 3389);
    EXPECT_EQ(stats->thirst, 0);
    EXPECT_EQ(stats->melatonin, 5);
    // Reading loses 2 a step where the counters below lose 1, so it can pass zero and rest at -1
    // while they rest at 0.
    EXPECT_EQ(stats->readingCount, -1);
    for (int count :
         {stats->playinGamesCount, stats->televisionCount, stats->socialMediaCount,
          stats->moviesCount, stats->chattingCount, stats->musicCount, stats->sleepingCount})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(stats->nicotineNeed, 0);
    // Someone who neither smokes nor has cigarettes counted is treated as recovering, even in a
    // new game. Recovery lifts the organ maxima only up to 180, so the 200 expected below stays as
    // it is.
    EXPECT_TRUE(stats->isRecoveringFromSmoking);
    EXPECT_EQ(stats->cigaretteCount, 0);
    EXPECT_EQ(stats->anxiety, 40);
    EXPECT_EQ(stats->endorfin, 79);
    EXPECT_EQ(stats->energy, 65);
    EXPECT_EQ(stats->heartHealthMax, 200);
    EXPECT_EQ(stats->lungHealthMax, 200);
    EXPECT_FALSE(stats->isEnded);
}

// One step cannot show a floor. Losing 2 each time, the counter would go from -1 to -3 and -5 over
// three steps if nothing held it.
TEST_F(StepTest, ReadingCountSettlesAtMinusOne) {
    for (int i = 0; i < 3; ++i)
        stats->checkStates();
    EXPECT_EQ(stats->readingCount, -1);
}

// The first three fields are written before the step and the rest are expected after it. The
// thirsty flag is judged on the changed thirst: 10 rising to 11 already counts and costs the
// kidney 2 points in the same step, from 200 to 198.
struct ThirstCase {
    int waterStok, thirst, kidneyHealth;
    int waterAfter, thirstAfter;
    bool thirsty;
    int kidneyAfter;
};

class ThirstTest : public CharacterFixture, public testing::WithParamInterface<ThirstCase> {};

TEST_P(ThirstTest, WaterAndThirstOfOneStep) {
    const ThirstCase& c = GetParam();
    stats->waterStok = c.waterStok;
    stats->thirst = c.thirst;
    stats->kidneyHealth = c.kidneyHealth;
    stats->checkStates();
    EXPECT_EQ(stats->waterStok, c.waterAfter);
    EXPECT_EQ(stats->thirst, c.thirstAfter);
    EXPECT_EQ(stats->isThirsty, c.thirsty);
    EXPECT_EQ(stats->kidneyHealth, c.kidneyAfter);
}

// A draught is 11 units, so a stock of 10 is one short while a stock of 11 is emptied to 0. In the
// last row drinking does not spare the kidney at once: 12 eases to 11, which is still thirsty.
INSTANTIATE_TEST_SUITE_P(
    Water, ThirstTest,
    testing::Values(
        // Without a full draught the stock is untouched and thirst grows.
        ThirstCase{10, 0, 200, 10, 1, false, 200}, ThirstCase{10, 10, 200, 10, 11, true, 198},
        // Thirst wears the kidney only down to 40.
        ThirstCase{10, 20, 42, 10, 21, true, 40}, ThirstCase{10, 20, 40, 10, 21, true, 40},
        // Drinking eases thirst one a step, never below 3.
        ThirstCase{11, 4, 200, 0, 3, false, 200}, ThirstCase{11, 3, 200, 0, 3, false, 200},
        ThirstCase{3400, 12, 200, 3389, 11, true, 198}));

TEST_F(StepTest, NegativeEnergyIsRaisedToOneButZeroStays) {
    // Two critical organs and sleepiness take 1 energy to -4 within one step.
    stats->energy = 1;
    stats->heartHealth = 45;
    stats->liverHealth = 45;
    // This brings on the first sleepiness stage, which costs 1 energy; the two organs account for
    // the other 4 of the drop from 1 to -4.
    stats->melatonin = 40;
    stats->checkStates();
    // Raising a negative value happens before the step's costs are taken, so a step may end below
    // zero and the record keeps that value until the next one.
    EXPECT_EQ(stats->energy, -4);

    stats->heartHealth = stats->liverHealth = 200;
    stats->melatonin = 10;
    // Cleared by hand because a step that ends sleepiness still charges its energy, which would
    // hide the plain rise from -4 to 1.
    stats->isSleepy = false;
    stats->checkStates();
    EXPECT_EQ(stats->energy, 1);

    stats->energy = 0;
    stats->checkStates();
    EXPECT_EQ(stats->energy, 0);
}

TEST_F(StepTest, EnergyAboveItsMaximumIsCut) {
    stats->energy = 500;
    stats->checkStates();
    EXPECT_EQ(stats->energy, 120);
}

// The heart starts above its upper bound and the lung below its lower bound, so one step shows
// both corrections as well as the order of sum and bounds.
TEST_F(StepTest, OrgansAreBoundedAndTheLungStaysOutOfPhysicalHealth) {
    stats->heartHealth = 250;
    stats->lungHealth = 5;
    stats->checkStates();
    // The heart's 250 leaves 600 for the other organs. Bounding the heart first would give 800,
    // and counting the lung's 5 would give 855.
    EXPECT_EQ(stats->biologicHealth, 850); // counted before the bounds
    EXPECT_EQ(stats->heartHealth, 200);
    EXPECT_EQ(stats->lungHealth, 10);
    EXPECT_TRUE(stats->ribAche);
    EXPECT_TRUE(stats->lungCritHealth);
}

TEST_F(StepTest, ShoppingSurplusIsCutAtTheStep) {
    stats->foodStok = 2440;
    // The cut comes after the draught: 9000 falls to 8989 and is then cut to 7200. Cutting first
    // would leave 7189.
    stats->waterStok = 9000;
    stats->checkStates();
    EXPECT_EQ(stats->foodStok, 2400);
    EXPECT_EQ(stats->waterStok, 7200);
}

// The first three fields go in, the others are expected. The first stage costs 1 energy and the
// second adds 1 insomnia, which is why energyAfter is 64 or 65 and insomniaAfter 1 or 2.
struct SleepCase {
    int melatonin;
    bool sleepy, sleepy2;
    int melatoninAfter;
    bool sleepyAfter, sleepy2After;
    int energyAfter, insomniaAfter;
};

class SleepinessTest : public CharacterFixture, public testing::WithParamInterface<SleepCase> {};

// Both stage flags are inputs too, because the outcome depends on them: melatonin 59 does not
// start the first stage, but a character already in it stays there. Out-of-range melatonin is
// bounded before its rise of 1, so -3 becomes 1 and ends at 2, and 150 becomes 96 and ends at 97.
TEST_P(SleepinessTest, MelatoninStages) {
    const SleepCase& c = GetParam();
    stats->melatonin = c.melatonin;
    stats->isSleepy = c.sleepy;
    stats->sleepy2 = c.sleepy2;
    stats->checkStates();
    EXPECT_EQ(stats->melatonin, c.melatoninAfter);
    EXPECT_EQ(stats->isSleepy, c.sleepyAfter);
    EXPECT_EQ(stats->sleepy2, c.sleepy2After);
    EXPECT_EQ(stats->energy, c.energyAfter);
    EXPECT_EQ(stats->insomnia, c.insomniaAfter);
}

// Energy starts at 65 and insomnia at 1.
INSTANTIATE_TEST_SUITE_P(
    Melatonin, SleepinessTest,
    testing::Values(SleepCase{31, false, false, 32, false, false, 65, 1},
                    SleepCase{32, false, false, 33, true, false, 64, 1},
                    SleepCase{58, false, false, 59, true, false, 64, 1},
                    // The first stage begins only up to 58; from 60 the second one begins.
                    SleepCase{59, false, false, 60, false, false, 65, 1},
                    SleepCase{60, false, false, 61, false, true, 65, 2},
                    SleepCase{59, true, false, 60, true, false, 64, 1},
                    // Melatonin is bounded to its maximum before it rises, so it can stand at 97.
                    SleepCase{150, false, false, 97, false, true, 65, 2},
                    SleepCase{-3, false, false, 2, false, false, 65, 1},
                    // Waking still pays the stages' costs of this step.
                    SleepCase{31, true, true, 32, false, false, 64, 2}));

// The count falls by 1, and the same step adds 1 to the starting insomnia of 1.
TEST_F(StepTest, OversleepingRaisesInsomnia) {
    stats->sleepingCount = 25;
    stats->checkStates();
    EXPECT_EQ(stats->sleepingCount, 24);
    EXPECT_EQ(stats->insomnia, 2);
}

struct TerrorCase {
    const char* name;
    int anxiety;
    bool terrifiedBefore;
    int serotoninAfter, heartAfter;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case by
// name; without it a failure would show the struct as raw bytes.
void PrintTo(const TerrorCase& c, std::ostream* out) {
    *out << c.name;
}

class TerrorTest : public CharacterFixture, public testing::WithParamInterface<TerrorCase> {};

// The flag is charged and cleared within a step, so its effect can be seen only in serotonin, down
// 1, and the heart, down 2. Setting it beforehand shows that a flag already raised is charged even
// when anxiety is low.
TEST_P(TerrorTest, TerrorCostsSerotoninAndHeartAndNeverLasts) {
    stats->anxiety = GetParam().anxiety;
    stats->isTerrified = GetParam().terrifiedBefore;
    stats->checkStates();
    EXPECT_EQ(stats->serotonin, GetParam().serotoninAfter);
    EXPECT_EQ(stats->heartHealth, GetParam().heartAfter);
    EXPECT_FALSE(stats->isTerrified);
}

INSTANTIATE_TEST_SUITE_P(Anxiety, TerrorTest,
                         testing::Values(TerrorCase{"high anxiety terrifies", 100, false, 59, 198},
                                         TerrorCase{"calm does not", 60, false, 60, 200},
                                         TerrorCase{"a lingering terror still costs", 30, true, 59,
                                                    198}));

TEST_F(StepTest, MoodSwingsNeedTwentyOfEachExtreme) {
    // The positive side already has its twenty, so the flag hangs on the negative side alone,
    // which this step takes from 19 to 20. The flag is judged after that count, or it would come
    // one step late.
    stats->borderlinePositiveCount = 20;
    stats->borderlineNegativeCount = 19;
    stats->dopamin = stats->serotonin = stats->endorfin = 1;
    stats->anxiety = 60;
    stats->checkStates();
    EXPECT_EQ(stats->borderlineNegativeCount, 20);
    EXPECT_TRUE(stats->isBorderline);
    stats->checkStates();
    EXPECT_EQ(stats->borderlineNegativeCount, 20);
}

// The fields up to heartMax are written before the step. The maxima are separate inputs because
// the step changes them in two ways: a high cigarette count lowers them and recovery raises them
// by 1.
struct SmokingCase {
    const char* name;
    bool smoking;
    int nicotineNeed, cigaretteCount;
    bool recovering;
    int lungMax, heartMax;
    // After the step:
    bool smokingAfter;
    int needAfter, countAfter;
    bool addiction2, addiction3, recoveringAfter;
    int lungMaxAfter, heartMaxAfter;
};

void PrintTo(const SmokingCase& c, std::ostream* out) {
    *out << c.name;
}

class SmokingStepTest : public CharacterFixture, public testing::WithParamInterface<SmokingCase> {};

// The two addiction flags are not prepared, so a true value afterwards was set by this very step.
TEST_P(SmokingStepTest, NicotineAddictionAndQuitting) {
    const SmokingCase& c = GetParam();
    stats->isSmoking = c.smoking;
    stats->nicotineNeed = c.nicotineNeed;
    stats->cigaretteCount = c.cigaretteCount;
    stats->isRecoveringFromSmoking = c.recovering;
    stats->lungHealthMax = c.lungMax;
    stats->heartHealthMax = c.heartMax;
    stats->checkStates();
    EXPECT_EQ(stats->isSmoking, c.smokingAfter);
    EXPECT_EQ(stats->nicotineNeed, c.needAfter);
    EXPECT_EQ(stats->cigaretteCount, c.countAfter);
    EXPECT_EQ(stats->smokingAddiction2, c.addiction2);
    EXPECT_EQ(stats->smokingAddiction3, c.addiction3);
    EXPECT_EQ(stats->isRecoveringFromSmoking, c.recoveringAfter);
    EXPECT_EQ(stats->lungHealthMax, c.lungMaxAfter);
    EXPECT_EQ(stats->heartHealthMax, c.heartMaxAfter);
}

// The quitting row fixes an order. The need rises from 143 to 144, which ends smoking and resets
// need and count, yet both addiction flags are true because they were judged on the 70 cigarettes
// before the reset. Recovery then starts in the same step and lifts both maxima from 100 to 101.
INSTANTIATE_TEST_SUITE_P(
    Cigarettes, SmokingStepTest,
    testing::Values(SmokingCase{"a new smoker starts needing", true, 0, 1, false, 200, 200, true, 1,
                                1, false, false, false, 200, 200},
                    SmokingCase{"35 cigarettes are no addiction", true, 5, 35, false, 200, 200,
                                true, 6, 35, false, false, false, 200, 200},
                    SmokingCase{"36 lower the maxima", true, 5, 36, false, 200, 200, true, 6, 36,
                                true, false, false, 120, 140},
                    SmokingCase{"66 lower them further", true, 5, 66, false, 200, 200, true, 6, 66,
                                true, true, false, 100, 100},
                    SmokingCase{"144 steps without one is quitting", true, 143, 70, false, 100, 100,
                                false, 0, 0, true, true, true, 101, 101},
                    SmokingCase{"lowered maxima climb back", false, 0, 0, true, 120, 140, false, 0,
                                0, false, false, true, 121, 141},
                    SmokingCase{"but only to 180", false, 0, 0, true, 180, 179, false, 0, 0, false,
                                false, true, 180, 180},
                    SmokingCase{"a non-smoker's cigarette stops the recovery", false, 1, 1, false,
                                150, 150, false, 1, 1, false, false, false, 150, 150}));

TEST_F(StepTest, QuittingFlagsOnlyFallWhenCountDrops) {
    // The lowered maxima stay when the count falls back to 35 or less.
    stats->isSmoking = true;
    stats->nicotineNeed = 5;
    stats->cigaretteCount = 30;
    // Set by hand, as if an earlier step had seen more than 35 cigarettes; the 30 counted now must
    // clear it.
    stats->smokingAddiction2 = true;
    stats->lungHealthMax = 120;
    stats->checkStates();
    EXPECT_FALSE(stats->smokingAddiction2);
    EXPECT_EQ(stats->lungHealthMax, 120);
}

TEST_F(StepTest, LongNicotineNeedCostsEndorphin) {
    stats->isSmoking = true;
    stats->nicotineNeed = 20;
    stats->endorfin = 40;
    stats->checkStates();
    // The need costs 1 endorphin; the smoker's craving costs dopamine, not endorphin.
    EXPECT_EQ(stats->endorfin, 39);
    EXPECT_EQ(stats->nicotineNeed, 21);
}

struct AddictionCase {
    const char* name;
    // Pointers to members let one test body serve every counter and its pair of flags; a row names
    // the fields and the test applies them to the fixture's record.
    int NewAnatolianStats::*counter;
    int before;
    bool NewAnatolianStats::*levelOne;
    bool NewAnatolianStats::*levelTwo;
    bool levelOneAfter, levelTwoAfter;
};

void PrintTo(const AddictionCase& c, std::ostream* out) {
    *out << c.name;
}

class ActivityAddictionTest : public CharacterFixture,
                              public testing::WithParamInterface<AddictionCase> {};

TEST_P(ActivityAddictionTest, CountersAfterTheirDecaySetTheFlags) {
    const AddictionCase& c = GetParam();
    stats->*c.counter = c.before;
    // Both flags start as the opposite of what is expected, so a step that left them untouched
    // would fail instead of passing by luck.
    stats->*c.levelOne = !c.levelOneAfter;
    stats->*c.levelTwo = !c.levelTwoAfter;
    stats->checkStates();
    EXPECT_EQ(stats->*c.levelOne, c.levelOneAfter);
    EXPECT_EQ(stats->*c.levelTwo, c.levelTwoAfter);
}

using S = NewAnatolianStats;
// The row names give the count after the decay, which is what the limits are compared with, so the
// stored number is 1 higher, or 2 for reading: games 21 falls to 20 and sets the first level,
// while 20 falls to 19 and does not. The last row sets the second level without the first, as the
// two music levels read different counters.
INSTANTIATE_TEST_SUITE_P(
    Counters, ActivityAddictionTest,
    testing::Values(
        AddictionCase{"games 20", &S::playinGamesCount, 21, &S::playingAddiction,
                      &S::playingAddiction2, true, false},
        AddictionCase{"games 19", &S::playinGamesCount, 20, &S::playingAddiction,
                      &S::playingAddiction2, false, false},
        AddictionCase{"games 40", &S::playinGamesCount, 41, &S::playingAddiction,
                      &S::playingAddiction2, true, true},
        AddictionCase{"games 39", &S::playinGamesCount, 40, &S::playingAddiction,
                      &S::playingAddiction2, true, false},
        AddictionCase{"television 40", &S::televisionCount, 41, &S::televisionAddiction,
                      &S::televisionAddiction2, true, true},
        AddictionCase{"social media 20", &S::socialMediaCount, 21, &S::socialMediaAddiction,
                      &S::socialMediaAddiction2, true, false},
        AddictionCase{"reading 20 after losing 2", &S::readingCount, 22, &S::readingAddiction,
                      &S::readingAddiction2, true, false},
        AddictionCase{"reading 19 after losing 2", &S::readingCount, 21, &S::readingAddiction,
                      &S::readingAddiction2, false, false},
        AddictionCase{"watching 40", &S::moviesCount, 41, &S::moviesAddiction, &S::moviesAddiction2,
                      true, false},
        AddictionCase{"watching 39", &S::moviesCount, 40, &S::moviesAddiction, &S::moviesAddiction2,
                      false, false},
        AddictionCase{"watching 70", &S::moviesCount, 71, &S::moviesAddiction, &S::moviesAddiction2,
                      true, true},
        AddictionCase{"chat 20", &S::chattingCount, 21, &S::chattingAddiction,
                      &S::chattingAddiction2, true, false},
        AddictionCase{"chat 19", &S::chattingCount, 20, &S::chattingAddiction,
                      &S::chattingAddiction2, false, false},
        AddictionCase{"chat 50", &S::chattingCount, 51, &S::chattingAddiction,
                      &S::chattingAddiction2, true, true},
        AddictionCase{"music 50", &S::musicCount, 51, &S::musicAddiction, &S::musicAddiction2, true,
                      false},
        AddictionCase{"music 49", &S::musicCount, 50, &S::musicAddiction, &S::musicAddiction2,
                      false, false},
        // Nothing lowers or raises this counter; only a stored value sets the second level.
        AddictionCase{"anatolian rock 90", &S::musicPlusCount, 90, &S::musicAddiction,
                      &S::musicAddiction2, false, true}));

// The count rises before it is tested, so the step that takes it from 79 to 80 already sets the
// flag.
TEST_F(StepTest, SerotoninAddictionAfterEightyStepsOfHighSerotonin) {
    stats->serotoninCount = 79;
    stats->serotonin = 75;
    stats->checkStates();
    EXPECT_EQ(stats->serotoninCount, 80);
    EXPECT_TRUE(stats->isAddicted);
    EXPECT_EQ(stats->serotoninMax, 80); // only a maximum of 59 or less shrinks
}

// Ten points reach the second stage but not the third, while 45 reach both. With the other two
// fields high enough, research alone decides confusion: 9 is too little and 10 suffices.
TEST_F(StepTest, KnowledgeStagesAndConfusion) {
    stats->knowledgeSocialMedia = 45;
    stats->knowledgeTelevision = 10;
    stats->knowledgeResearch = 9;
    stats->checkStates();
    EXPECT_TRUE(stats->socialKnowledge2);
    EXPECT_TRUE(stats->socialKnowledge3);
    EXPECT_TRUE(stats->televisionKnowledge2);
    EXPECT_FALSE(stats->televisionKnowledge3);
    EXPECT_FALSE(stats->isConfused);
    stats->knowledgeResearch = 10;
    stats->checkStates();
    EXPECT_TRUE(stats->isConfused);
    stats->knowledgeResearch = stats->knowledgeTelevision = stats->knowledgeSocialMedia = 0;
    stats->checkStates();
    EXPECT_TRUE(stats->isConfused); // never cleared
}

// The draw must be strictly below the exposure: with 500, a draw of 500 spares him and 499
// infects. The incubation length is queued only for the second step, since it is drawn only once
// he is infected.
TEST_F(StepTest, EveryStepMayInfectBelowTheExposure) {
    stats->virusPossibility = 500;
    services.random.QueueInt(500);
    stats->checkStates();
    EXPECT_EQ(stats->infectionPossibility, 500);
    EXPECT_FALSE(stats->isInfected);
    services.random.QueueInt(499);
    services.random.QueueInt(300); // incubation length
    stats->checkStates();
    EXPECT_TRUE(stats->isInfected);
    EXPECT_EQ(stats->infectionCount, 1);
    EXPECT_EQ(stats->incubationPeriod, 300);
    EXPECT_FALSE(stats->firstSymptom);
}

// Starting at 4 with a drawn length of 5, the count reaches the length in this step, so symptoms,
// recovery count and death draw all begin at once.
TEST_F(StepTest, SymptomsBeginWhenTheIncubationDrawIsReached) {
    stats->Infect();
    stats->infectionCount = 4;
    services.random.QueueInt(999);  // infection draw
    services.random.QueueInt(5);    // incubation length
    services.random.QueueInt(9999); // the death draw spares him
    stats->checkStates();
    EXPECT_TRUE(stats->firstSymptom);
    EXPECT_EQ(stats->infectionCount, 5);
    EXPECT_EQ(stats->recoveryCount, 1);
    EXPECT_EQ(stats->death, 9999);
    // The count stops once symptoms have begun.
    services.random.QueueInt(999);
    // The length is drawn again on every infected step. This one is far above the count of 5, yet
    // symptoms that have begun must not be taken back.
    services.random.QueueInt(700);
    services.random.QueueInt(9999);
    stats->checkStates();
    EXPECT_EQ(stats->infectionCount, 5);
    EXPECT_TRUE(stats->firstSymptom);
}

} // namespace
} // namespace tevik::test
