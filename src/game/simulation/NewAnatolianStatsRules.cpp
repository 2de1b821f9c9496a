#include "engine/runtime/Runtime.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/components/TextManager.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/simulation/Proportion.h"

#include <array>

namespace tevik {

namespace {

using S = NewAnatolianStats;

// The quarantine ends after 45 days.
constexpr int kQuarantineSteps = 45 * S::StepsPerDay;
// Steps with symptoms after which the character is well again.
constexpr int kRecoverySteps = 336;
// Water drunk at every step.
constexpr int kWaterPerStep = 11;
// An organ below this ends the game.
constexpr int kOrganFailure = 30;
// The lowest an organ falls to by the slow penalties.
constexpr int kOrganFloor = 10;

// An activity counter and how much it loses at every step.
struct CounterDecay {
    int S::*counter;
    int amount;
};

// Reading loses 2 a step, so its counter settles at -1 rather than 0.
constexpr std::array<CounterDecay, 8> kCounterDecay{{
    {&S::playinGamesCount, 1},
    {&S::televisionCount, 1},
    {&S::socialMediaCount, 1},
    {&S::moviesCount, 1},
    {&S::chattingCount, 1},
    {&S::musicCount, 1},
    {&S::sleepingCount, 1},
    {&S::readingCount, 2},
}};

// A hormone-like level and its maximum.
struct Hormone {
    int S::*level;
    int S::*maximum;
};

constexpr std::array<Hormone, 3> kHormones{{
    {&S::dopamin, &S::dopaminMax},
    {&S::serotonin, &S::serotoninMax},
    {&S::endorfin, &S::endorfinMax},
}};

// An activity addiction: level one above `levelOneAbove`, level two from `levelTwoFrom`.
struct ActivityAddiction {
    int S::*counter;
    int levelOneAbove;
    int levelTwoFrom;
    bool S::*levelOne;
    bool S::*levelTwo;
};

constexpr std::array<ActivityAddiction, 5> kActivityAddictions{{
    {&S::playinGamesCount, 19, 40, &S::playingAddiction, &S::playingAddiction2},
    {&S::televisionCount, 19, 40, &S::televisionAddiction, &S::televisionAddiction2},
    {&S::socialMediaCount, 19, 40, &S::socialMediaAddiction, &S::socialMediaAddiction2},
    {&S::readingCount, 19, 40, &S::readingAddiction, &S::readingAddiction2},
    {&S::moviesCount, 39, 70, &S::moviesAddiction, &S::moviesAddiction2},
}};

} // namespace

// The five organs in the order the rules visit them.
std::span<const NewAnatolianStats::Organ> NewAnatolianStats::Organs() {
    static constexpr std::array<Organ, 5> organs{{
        {Condition::heart, &S::heartHealth, &S::heartHealthMax, &S::heartCritHealth,
         &S::critHeartPop_UpShown, true},
        {Condition::liver, &S::liverHealth, &S::liverHealthMax, &S::liverCritHealth,
         &S::critLiverPop_UpShown, false},
        {Condition::stomach, &S::stomachHealth, &S::stomachHealthMax, &S::stomachCritHealth,
         &S::critStomachPop_UpShown, false},
        {Condition::kidney, &S::kidneyHealth, &S::kidneyHealthMax, &S::kidneyCritHealth,
         &S::critKidneyPop_UpShown, false},
        {Condition::lung, &S::lungHealth, &S::lungHealthMax, &S::lungCritHealth,
         &S::critLungPop_UpShown, false},
    }};
    return organs;
}

// One step of the simulation after a finished action: every rule in order, each reading what
// the earlier ones left, then the status report. The report leaves out the brain panel, which
// DriftHungerAndKnowledge brought up to this step's research levels: nothing after it changes
// the levels (only that rule raises them), the language (set only by StableButtons::Awake and
// the settings panel, neither on a pop-up's copy) or the panel, so showing it again at the end
// of the step, as UpdateStatusList would, changes nothing.
void NewAnatolianStats::checkStates() {
    const Random::Asking asking(Engine().Platform().random, "NewAnatolianStats.checkStates");
    AdvanceClockAndCounters();
    DrinkAndBoundBody();
    BoundMind();
    DriftMood();
    DriftTiredAndSleepy();
    DriftHungerAndKnowledge();
    AdvanceSmoking();
    AdvanceAddictions();
    AdvanceInfection();
    TestEndings();
    ReportConditions();
}

// Time passes: the day counter, hunger, the decay of activity counters, the energy bounds.
void NewAnatolianStats::AdvanceClockAndCounters() {
    daysCount += 1;
    hunger += 3;
    for (const CounterDecay& decay : kCounterDecay)
        if (this->*decay.counter >= 1) this->*decay.counter -= decay.amount;
    // A negative energy becomes 1, not 0: only a step that ends at exactly 0 stays there.
    if (energy < 0) energy = 1;
    if (energy > energyMax) energy = energyMax;
}

// Drinking, thirst, the organs' totals and bounds, aches and critical organs.
void NewAnatolianStats::DrinkAndBoundBody() {
    if (waterStok >= kWaterPerStep) {
        waterStok -= kWaterPerStep;
        // Drinking never brings thirst below 3.
        if (thirst >= 4) thirst -= 1;
    } else {
        thirst += 1;
    }
    isThirsty = thirst > 10;
    // Thirst wears the kidney down, but only to 40: thirst alone never fails it.
    if (isThirsty && kidneyHealth > 40) kidneyHealth -= 2;

    // The lung is left out of physical health on purpose, and the total is taken before the
    // organs are bounded.
    biologicHealth = heartHealth + liverHealth + stomachHealth + kidneyHealth;
    if (biologicHealth > 1000) biologicHealth = 1000;
    // Each organ is bounded on its own, so one pass bounds it and tests it. Each critical organ
    // drains energy; it is not bounded again this step, so it may end below zero and be raised
    // to 1 at the start of the next.
    for (const Organ& organ : Organs()) {
        BoundTo(this->*organ.health, kOrganFloor, this->*organ.maximum);
        this->*organ.critical = this->*organ.health < 50;
        if (this->*organ.critical) energy -= 2;
    }
    ribAche = heartHealth < 100 || lungHealth < 100;
    tummyAche = kidneyHealth < 100 || stomachHealth < 100 || liverHealth < 100;
}

// Mental health, the hormone bounds, happiness, serotonin addiction and stock worries.
void NewAnatolianStats::BoundMind() {
    mentalHealth = dopamin + serotonin + endorfin - anxiety;
    for (const Hormone& hormone : kHormones)
        BoundTo(this->*hormone.level, 1, this->*hormone.maximum);
    if (mentalHealth > 240) mentalHealth = 240;
    BoundTo(anxiety, 1, anxietyMax);
    BoundTo(insomnia, 1, insomniaMax);

    isHappy = mentalHealth > 100;
    if (serotonin >= 70) serotoninCount += 1;
    isAddicted = serotoninCount > 79;
    if (isAddicted && serotoninMax <= 59) serotoninMax -= 1;

    if (BelowShare(foodStok, foodStokMax, 0.33f)) anxiety += 2;
    if (BelowShare(waterStok, waterStokMax, 0.33f)) anxiety += 2;
    if (isSmoking && BelowShare(cigaretteStok, cigaretteStokMax, 0.3f)) anxiety += 1;
    if (foodStok > foodStokMax) foodStok = foodStokMax;
    if (waterStok > waterStokMax) waterStok = waterStokMax;
}

// Hormones drift to their resting bands; boredom, nervousness, depression, terror and mood
// swings follow from them.
void NewAnatolianStats::DriftMood() {
    if (dopamin >= 51) dopamin -= 1;
    if (serotonin >= 61) serotonin -= 1;
    if (endorfin >= 56) endorfin -= 1;
    for (const Hormone& hormone : kHormones)
        if (this->*hormone.level <= 14) this->*hormone.level += 1;

    isBored = serotonin < 40;
    if (isBored) anxiety += 1;
    if (sleepingCount >= 24) insomnia += 1;
    if (mentalHealth >= 85 && anxiety >= 76) anxiety -= 1;

    isNervous = anxiety > endorfin;
    if (isNervous && dopamin >= 36) dopamin -= 1;
    if (!isNervous) anxiety -= 1;

    // Anxiety drifts toward the band 55 to 80.
    if (anxiety >= 81) {
        anxiety -= 1;
        if (anxiety >= 101) isDepressed = true;
    } else if (anxiety <= 54) {
        anxiety += 1;
    }
    if (isDepressed) {
        mentalHealth -= 10;
        liverHealth -= 2;
    }
    if (anxiety <= 100 && !AboveShare(insomnia, insomniaMax, 0.33f)) isDepressed = false;

    if (anxiety >= 76 && dopamin + endorfin >= 35) isTerrified = true;
    if (isTerrified) {
        serotonin -= 1;
        heartHealth -= 2;
    }
    if (anxiety >= 40 || dopamin + endorfin + serotonin >= 80) isTerrified = false;

    if (mentalHealth <= 50 && ++borderlineNegativeCount >= 20) borderlineNegativeCount = 20;
    if (mentalHealth >= 205 && ++borderlinePositiveCount >= 20) borderlinePositiveCount = 20;
    if (borderlineNegativeCount + borderlinePositiveCount >= 40) isBorderline = true;
}

// Tiredness by energy, the two stages of sleepiness by melatonin, and insomnia.
void NewAnatolianStats::DriftTiredAndSleepy() {
    if (BelowShare(energy, energyMax, 0.33f)) {
        isTired = true;
        if (BelowShare(energy, energyMax, 0.12f)) isExhausted = true;
    } else {
        isTired = false;
        isExhausted = false;
        isTiredPop_UpShown = false;
    }

    int bounded = melatonin;
    BoundTo(bounded, 1, melatoninMax);
    melatonin = bounded + 1;
    if (bounded >= 32 && bounded <= 58) isSleepy = true;
    if (isSleepy) energy -= 1;
    if (melatonin >= 61) sleepy2 = true;
    if (sleepy2) insomnia += 1;
    if (!BelowShare(insomnia, insomniaMax, 0.66f)) heartHealth -= 2;
    if (melatonin <= 32) {
        isSleepy = false;
        sleepy2 = false;
    }

    if (insomnia >= 5) insomnia -= 1;
    const bool sleepless = AboveShare(insomnia, insomniaMax, 0.66f);
    if (sleepless) {
        isInsomnia = true;
        isDepressed = true;
    } else if (anxiety <= 75) {
        isInsomnia = false;
        isDepressed = false;
    }
}

// Hunger and craving, research levels with the brain panel, and the stages of knowledge.
void NewAnatolianStats::DriftHungerAndKnowledge() {
    if (hunger > hungerMax) hunger = hungerMax;
    // Between 30 % and 60 % hunger keeps the flag it had.
    if (!BelowShare(hunger, hungerMax, 0.6f)) isHungry = true;
    if (BelowShare(hunger, hungerMax, 0.3f)) isHungry = false;
    isCraving = AboveShare(hunger, hungerMax, 0.75f);
    if (isCraving) stomachHealth -= 2;

    if (researchCount >= 15) research2 = true;
    if (researchCount >= 40) research3 = true;
    if (researchCount >= 60) research4 = true;
    ShowBrainLevels(true);

    if (knowledgeSocialMedia >= 10) socialKnowledge2 = true;
    if (knowledgeSocialMedia >= 45) socialKnowledge3 = true;
    if (knowledgeTelevision >= 10) {
        televisionKnowledge2 = true;
        if (knowledgeTelevision >= 45) televisionKnowledge3 = true;
        if (knowledgeSocialMedia >= 10 && knowledgeResearch >= 10) isConfused = true;
    }
}

// Craving, nicotine need, smoking addiction, quitting and the organs' recovery after it.
void NewAnatolianStats::AdvanceSmoking() {
    if (isSmoking || BelowShare(cigaretteStok, cigaretteStokMax, 0.33f)) {
        anxiety += 1;
        dopamin -= 1;
    }
    if (nicotineNeed >= 20) endorfin -= 1;
    if (isSmoking) nicotineNeed += 1;

    // The maxima stay lowered when the count falls back; only recovery raises them again.
    if (cigaretteCount > 35) {
        smokingAddiction2 = true;
        lungHealthMax = 120;
        heartHealthMax = 140;
        smokingAddiction3 = cigaretteCount > 65;
        if (smokingAddiction3) {
            lungHealthMax = 100;
            heartHealthMax = 100;
        }
    } else {
        smokingAddiction2 = false;
        smokingAddiction3 = false;
    }

    // A need of 0 means no cigarette was ever smoked; 144 steps without one means quitting.
    if (nicotineNeed <= 0 || nicotineNeed >= 144) {
        isSmoking = false;
        isRecoveringFromSmoking = true;
        nicotineNeed = 0;
        cigaretteCount = 0;
    }
    nicotinePopUpShown = false;
    // Quitting sets the recovering flag above, so this covers both of its causes. The maxima
    // climb back only to 180; one never lowered stays at its 200.
    if (isRecoveringFromSmoking) {
        if (lungHealthMax >= 80 && lungHealthMax <= 179) lungHealthMax += 1;
        if (heartHealthMax >= 80 && heartHealthMax <= 179) heartHealthMax += 1;
    }
}

// The addiction flags of the activity counters, chat and music.
void NewAnatolianStats::AdvanceAddictions() {
    for (const ActivityAddiction& row : kActivityAddictions) {
        const int count = this->*row.counter;
        this->*row.levelOne = count > row.levelOneAbove;
        this->*row.levelTwo = count > row.levelOneAbove && count >= row.levelTwoFrom;
    }

    if (chattingCount >= 20) {
        chattingAddiction = true;
        if (!chatInfoShown) {
            textManager->ConditionTexts(Condition::chatAddiction, showOutcome);
            chatInfoShown = true;
        }
    } else {
        chattingAddiction = false;
        chatInfoShown = false;
        textManager->ConditionTexts(Condition::chatAddiction, hideOutcome);
    }
    chattingAddiction2 = chattingCount > 49;

    musicAddiction = musicCount > 49;
    musicAddiction2 = musicPlusCount >= 90;
}

// Every step may infect; an infected character draws again for the first symptom.
void NewAnatolianStats::AdvanceInfection() {
    DrawInfection(1000000);
    if (!isInfected) return;
    if (!firstSymptom) infectionCount += 1;
    // A fresh incubation length each step: the longer infected, the likelier the symptom.
    incubationPeriod = Engine().Platform().random.Range(1, 772);
    if (infectionCount >= incubationPeriod) firstSymptom = true;
}

// The four endings. Each is tested on its own; when several hold, the end code written last
// stands: organ failure over the quarantine's end over death by illness over recovery.
bool NewAnatolianStats::QuarantineOver() const {
    return daysCount >= kQuarantineSteps;
}

bool NewAnatolianStats::OrganFailed() const {
    for (const Organ& organ : Organs())
        if (this->*organ.health < kOrganFailure) return true;
    return false;
}

void NewAnatolianStats::TestEndings() {
    if (firstSymptom) {
        physicalDisadvantage = 1000 - biologicHealth;
        death = Engine().Platform().random.Range(200, 10000);
        recoveryCount += 1;
        if (recoveryCount >= kRecoverySteps) {
            isRecovered = true;
            isEnded = true;
            endGame();
            textManager->StateTexts("Death", "4");
        }
        if (physicalDisadvantage >= death) {
            isDead = true;
            isEnded = true;
            endGame();
            textManager->StateTexts("Death", "1");
        }
    }
    if (QuarantineOver()) {
        isEnded = true;
        endGame();
        textManager->StateTexts("Death", "2");
    }
    if (OrganFailed()) {
        isDead = true;
        isEnded = true;
        endGame();
        textManager->StateTexts("Death", "3");
    }
}

// Shows the end screen and, once the game has ended, fills it and forgets the game under way.
void NewAnatolianStats::endGame() {
    endGameScreen->SetActive(true);
    if (isDead) isEnded = true;
    if (!isEnded) return;
    textManager->EndGameTexts();
    endGameScreen->SetActive(true);
    Engine().Platform().preferences.DeleteKey("Started");
}

// One infection draw below `maxExclusive`: it infects when it falls below the exposure.
void NewAnatolianStats::DrawInfection(int maxExclusive) {
    infectionPossibility = Engine().Platform().random.Range(1, maxExclusive);
    if (infectionPossibility < virusPossibility) isInfected = true;
}

} // namespace tevik
