#include "CharacterFixture.h"

namespace tevik::test {
namespace {

// One side of a proportional limit, with the initial maxima: the record is prepared, one step
// runs, and one number (a flag reads as 0 or 1) is compared.
struct LimitCase {
    const char* name;
    std::function<void(NewAnatolianStats&)> prepare;
    std::function<int(const NewAnatolianStats&)> observe;
    int expected;
};

void PrintTo(const LimitCase& limit, std::ostream* out) {
    *out << limit.name;
}

class StepThresholdTest : public CharacterFixture, public testing::WithParamInterface<LimitCase> {};

TEST_P(StepThresholdTest, OneStepOnEachSideOfTheLimit) {
    GetParam().prepare(*stats);
    stats->checkStates();
    EXPECT_EQ(GetParam().observe(*stats), GetParam().expected);
}

using S = NewAnatolianStats;
auto Tired = [](const S& s) { return int{s.isTired}; };
auto Exhausted = [](const S& s) { return int{s.isExhausted}; };
auto Hungry = [](const S& s) { return int{s.isHungry}; };
auto Craving = [](const S& s) { return int{s.isCraving}; };
auto Anxiety = [](const S& s) { return s.anxiety; };
auto Dopamin = [](const S& s) { return s.dopamin; };
auto Heart = [](const S& s) { return s.heartHealth; };
auto Insomnia = [](const S& s) { return int{s.isInsomnia}; };
auto Depressed = [](const S& s) { return int{s.isDepressed}; };

// Hunger rises by 3 and water falls by 11 before the limits are tested, so the prepared values
// sit that far from the limits. A fresh step leaves anxiety at 40; worries add to it.
INSTANTIATE_TEST_SUITE_P(
    InitialMaxima, StepThresholdTest,
    testing::Values(
        LimitCase{"tired at energy 39", [](S& s) { s.energy = 39; }, Tired, 1},
        LimitCase{"rested at energy 40", [](S& s) { s.energy = 40; }, Tired, 0},
        LimitCase{"exhausted at energy 14", [](S& s) { s.energy = 14; }, Exhausted, 1},
        LimitCase{"not exhausted at energy 15", [](S& s) { s.energy = 15; }, Exhausted, 0},
        LimitCase{"hungry from hunger 87", [](S& s) { s.hunger = 84; }, Hungry, 1},
        LimitCase{"not yet hungry at 86", [](S& s) { s.hunger = 83; }, Hungry, 0},
        LimitCase{"hunger 44 keeps hungry", [](S& s) { s.hunger = 41, s.isHungry = true; }, Hungry,
                  1},
        LimitCase{"hunger 43 clears hungry", [](S& s) { s.hunger = 40, s.isHungry = true; }, Hungry,
                  0},
        LimitCase{"craving from hunger 109", [](S& s) { s.hunger = 106; }, Craving, 1},
        LimitCase{"no craving at 108", [](S& s) { s.hunger = 105; }, Craving, 0},
        LimitCase{"food 792 worries", [](S& s) { s.foodStok = 792; }, Anxiety, 42},
        LimitCase{"food 793 does not", [](S& s) { s.foodStok = 793; }, Anxiety, 40},
        LimitCase{"water 2375 worries", [](S& s) { s.waterStok = 2375 + 11; }, Anxiety, 42},
        LimitCase{"water 2376 does not", [](S& s) { s.waterStok = 2376 + 11; }, Anxiety, 40},
        LimitCase{"smoker with 120 cigarettes worries",
                  [](S& s) { s.isSmoking = true, s.cigaretteStok = 120; }, Anxiety, 42},
        LimitCase{"smoker with 121 cigarettes only craves",
                  [](S& s) { s.isSmoking = true, s.cigaretteStok = 121; }, Anxiety, 41},
        LimitCase{"131 cigarettes make a craving", [](S& s) { s.cigaretteStok = 131; }, Dopamin,
                  49},
        LimitCase{"132 cigarettes do not", [](S& s) { s.cigaretteStok = 132; }, Dopamin, 50},
        LimitCase{"insomnia 53 strains the heart", [](S& s) { s.insomnia = 53; }, Heart, 198},
        LimitCase{"insomnia 52 does not", [](S& s) { s.insomnia = 52; }, Heart, 200},
        // Insomnia decays by 1 before its own flag is tested.
        LimitCase{"insomnia 53 after decay is insomnia", [](S& s) { s.insomnia = 54; }, Insomnia,
                  1},
        LimitCase{"insomnia 52 after decay is not", [](S& s) { s.insomnia = 53; }, Insomnia, 0},
        // Anxiety above 75 keeps the insomnia rule from clearing depression, so only the
        // relief rule can.
        LimitCase{"insomnia 26 relieves depression",
                  [](S& s) { s.isDepressed = true, s.anxiety = 90, s.insomnia = 26; }, Depressed,
                  0},
        LimitCase{"insomnia 27 does not",
                  [](S& s) { s.isDepressed = true, s.anxiety = 90, s.insomnia = 27; }, Depressed,
                  1}));

} // namespace
} // namespace tevik::test
