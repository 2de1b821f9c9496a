#include "engine/runtime/Runtime.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/components/TextManager.h"
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

namespace {

// One meal, raw or cooked.
constexpr int kMeal = 60;

} // namespace

// Turns one meal of raw food into cooked food.
void NewAnatolianStats::cooking() {
    if (energy < 6 || foodStok < kMeal) isFailed = true;
    if (isFailed) {
        FailAction("Cook");
        return;
    }
    energy -= 6;
    foodStok -= kMeal;
    cookedFoodStok += kMeal;
    hadCook += 1;
    Report("Cook", succeed, {-1, 0, 0, 0});
    isFailed = false;
}

// Eats one meal of cooked food. A meal needs more than one portion in the pot, so exactly 60
// is not enough; eating looks at neither energy nor an earlier failure.
void NewAnatolianStats::eatingFood() {
    if (cookedFoodStok > kMeal) {
        cookedFoodStok -= kMeal;
        serotonin += 3;
        energy += 50;
        hunger = 1;
        Report("Eating Food", succeed, {1, 0, 1, 0});
    } else {
        Report("Eating Food", fail, {});
    }
    isFailed = false;
}

// A delivered meal: costs a little energy and, in lockdown, no money.
void NewAnatolianStats::orderingFood() {
    if (energy < 2) isFailed = true;
    if (isFailed) {
        FailAction("Ordering Food");
        return;
    }
    energy -= 2;
    cookedFoodStok += kMeal;
    hadOrderFood += 1;
    Report("Ordering Food", succeed, {-1, 0, 0, 0});
    isFailed = false;
}

// One step of sleep. It gives most to the exhausted; insomnia changes only the message.
void NewAnatolianStats::sleeping() {
    if (melatonin <= 1) isFailed = true;
    if (isFailed) {
        Report("Sleep", fail, {});
    } else {
        melatonin -= 3;
        sleepingCount += 4;
        hadSleep += 1;
        energy += energy < energyMax / 4 ? 10 : 6;
        Report("Sleep", isInsomnia ? "Insomnia" : succeed, {1, 0, 0, 0});
    }
    // A sleepy character sinks deeper, whether or not the sleep counted.
    if (isSleepy) melatonin -= 1;
    isFailed = false;
}

// One cigarette. It needs none in stock (the stock may go negative) and does not make the
// character a smoker; it does stop the recovery of quitting.
void NewAnatolianStats::smoking() {
    if (energy <= 10) isFailed = true;
    if (isFailed) {
        FailAction("Smoking");
        return;
    }
    nicotineNeed = 1;
    heartHealth -= 2;
    lungHealth -= 2;
    stomachHealth -= 2;
    cigaretteStok -= 1;
    serotonin += 5;
    cigaretteCount += 1;
    isRecoveringFromSmoking = false;
    textManager->ConditionTexts(Condition::smokingAddiction, hideOutcome);
    anxiety -= 1;
    hadCigarette += 1;
    Report("Smoking", succeed, {0, -1, 1, 0});
    isFailed = false;
}

// The difficulty answer. The hard game makes the character a smoker whose organs have paid
// for it; either answer marks the game as under way.
void NewAnatolianStats::Smokes(bool x) {
    Engine().Platform().log.Line("Allrgiht");
    isSmoking = x;
    Engine().Platform().preferences.SetInt("Started", 1);
    if (x) {
        lungHealth -= 100;
        heartHealth -= 100;
        stomachHealth -= 50;
    }
}

} // namespace tevik
