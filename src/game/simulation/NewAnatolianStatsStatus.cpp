#include "engine/runtime/Runtime.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/components/TextManager.h"
#include "game/screens/StableButtons.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/simulation/Proportion.h"

#include <array>

namespace tevik {

namespace {

using S = NewAnatolianStats;

// An activity whose info-page line stands while its counter is at or above the limit.
struct AddictionLine {
    int S::*counter;
    int limit;
    Condition condition;
    bool S::*shown;
};

// The chat row shares its limit and flag with the step's own chat rule, so the two agree.
constexpr std::array<AddictionLine, 7> kAddictionLines{{
    {&S::playinGamesCount, 20, Condition::gameAddiction, &S::playingInfoShown},
    {&S::televisionCount, 20, Condition::televisionAddiction, &S::televisionInfoShown},
    {&S::socialMediaCount, 20, Condition::socialMediaAddiction, &S::socialMediaInfoShown},
    {&S::readingCount, 20, Condition::readingAddiction, &S::readingInfoShown},
    {&S::moviesCount, 40, Condition::watchingAddiction, &S::watchingInfoShown},
    {&S::chattingCount, 20, Condition::chatAddiction, &S::chatInfoShown},
    {&S::musicCount, 50, Condition::musicAddiction, &S::musicInfoShown},
}};

// Steps without a cigarette after which a smoker has quit.
constexpr int kQuitSteps = 144;

} // namespace

// Tells the player what the numbers mean: condition pop-ups, info-page lines and the brain
// panel.
void NewAnatolianStats::UpdateStatusList() {
    ReportConditions();
    ShowBrainLevels(false);
}

// The condition pop-ups and info-page lines. Each line is guarded by a once-only flag so it is
// written to one slot only.
void NewAnatolianStats::ReportConditions() {
    stableButtons->CheckResearchLevel();
    ReportBody();
    ReportOrgans();
    ReportMood();
    ReportRest();
    ReportHabits();
    ReportSymptoms();
}

// Thirst and the two aches.
void NewAnatolianStats::ReportBody() {
    if (thirst <= 10) {
        thirstPop_UpShown = false;
        thirstInfoShown = false;
        textManager->ConditionTexts(Condition::thirst, hideOutcome);
    } else if (!thirstPop_UpShown) {
        textManager->ConditionTexts(Condition::thirst, popUpOutcome);
        textManager->ConditionTexts(Condition::thirst, showOutcome);
        thirstPop_UpShown = true;
        thirstInfoShown = true;
    }

    if (heartHealth >= 100 && lungHealth >= 100) {
        ribAcheInfoShown = false;
        textManager->ConditionTexts(Condition::ribAche, hideOutcome);
    } else if (!ribAcheInfoShown) {
        textManager->ConditionTexts(Condition::ribAche, showOutcome);
        ribAcheInfoShown = true;
    }

    if (stomachHealth >= 100 && kidneyHealth >= 100 && liverHealth >= 100) {
        tummyAcheInfoShown = false;
        textManager->ConditionTexts(Condition::bellyAche, hideOutcome);
    } else if (!tummyAcheInfoShown) {
        textManager->ConditionTexts(Condition::bellyAche, showOutcome);
        tummyAcheInfoShown = true;
    }
}

// A pop-up for each organ that falls below 50; organs have no info-page line.
void NewAnatolianStats::ReportOrgans() {
    for (const Organ& organ : Organs()) {
        if (this->*organ.health >= 50) {
            this->*organ.popUpShown = false;
        } else if (!(this->*organ.popUpShown)) {
            textManager->ConditionTexts(organ.condition, popUpOutcome);
            this->*organ.popUpShown = true;
        }
        if (organ.repeatsWhileCritical && this->*organ.critical)
            textManager->ConditionTexts(organ.condition, popUpOutcome);
    }
}

// Happiness, boredom, nervousness, depression, terror and mood swings.
void NewAnatolianStats::ReportMood() {
    if (mentalHealth <= 100) {
        happyInfoShown = false;
        textManager->ConditionTexts(Condition::happyness, hideOutcome);
    } else if (!happyInfoShown) {
        textManager->ConditionTexts(Condition::happyness, showOutcome);
        isHappy = true;
        happyInfoShown = true;
    }

    if (serotonin >= 40) {
        isBoredPop_UpShown = false;
        textManager->ConditionTexts(Condition::boredom, hideOutcome);
    } else if (!isBoredPop_UpShown) {
        textManager->ConditionTexts(Condition::boredom, popUpOutcome);
        textManager->ConditionTexts(Condition::boredom, showOutcome);
        isBored = true;
        isBoredPop_UpShown = true;
    }

    if (anxiety <= endorfin) {
        nervousInfoShown = false;
        textManager->ConditionTexts(Condition::nervous, hideOutcome);
    } else if (!nervousInfoShown) {
        textManager->ConditionTexts(Condition::nervous, showOutcome);
        isNervous = true;
        nervousInfoShown = true;
    }

    if (anxiety >= 101) {
        if (!depressedInfoShown) {
            textManager->ConditionTexts(Condition::depression, showOutcome);
            depressedInfoShown = true;
            isDepressed = true;
        }
    } else if (!AboveShare(insomnia, insomniaMax, 0.33f)) {
        depressedInfoShown = false;
        textManager->ConditionTexts(Condition::depression, hideOutcome);
    }

    // The relief below holds whenever the pop-up above opens, so the pop-up comes at every
    // evaluation of a terrified character and its line never stays.
    if (dopamin + endorfin >= 35 && anxiety >= 76 && !isTerrifiedPop_UpShown) {
        textManager->ConditionTexts(Condition::anxiety, popUpOutcome);
        textManager->ConditionTexts(Condition::anxiety, showOutcome);
        isTerrifiedPop_UpShown = true;
    }
    if (anxiety >= 40 || dopamin + endorfin + serotonin >= 80) {
        isTerrifiedPop_UpShown = false;
        textManager->ConditionTexts(Condition::anxiety, hideOutcome);
    }

    if (borderlineNegativeCount + borderlinePositiveCount >= 40) {
        if (!borderlineActivated) textManager->ConditionTexts(Condition::borderline, showOutcome);
        borderlineActivated = true;
    }
}

// Tiredness, sleepiness and insomnia. The pop-ups of tiredness and sleepiness wait for the
// difficulty answer, so the tutorial is not covered by them.
void NewAnatolianStats::ReportRest() {
    if (BelowShare(energy, energyMax, 0.33f) && !isTiredPop_UpShown && StartedKeyExists()) {
        textManager->ConditionTexts(Condition::tiredness, popUpOutcome);
        isTiredPop_UpShown = true;
    }

    if (melatonin < 32) {
        textManager->ConditionTexts(Condition::sleepiness, hideOutcome);
        sleepyInfoShown = false;
        isSleepyPop_UpShown = false;
    } else if (melatonin <= 59) {
        if (!isSleepyPop_UpShown && StartedKeyExists()) {
            textManager->ConditionTexts(Condition::sleepiness, popUpOutcome);
            isSleepyPop_UpShown = true;
        }
        if (!sleepyInfoShown) {
            textManager->ConditionTexts(Condition::sleepiness, showOutcome);
            sleepyInfoShown = true;
        }
        // At exactly 32 the character is waking up: the line comes and goes at once.
        if (melatonin == 32) {
            textManager->ConditionTexts(Condition::sleepiness, hideOutcome);
            sleepyInfoShown = false;
            isSleepyPop_UpShown = false;
        }
    }

    if (AboveShare(insomnia, insomniaMax, 0.66f)) {
        if (!insomniaInfoShown) {
            textManager->ConditionTexts(Condition::insomnia, showOutcome);
            insomniaInfoShown = true;
        }
        if (!depressedInfoShown) {
            textManager->ConditionTexts(Condition::depression, showOutcome);
            depressedInfoShown = true;
        }
    } else if (anxiety <= 75) {
        textManager->ConditionTexts(Condition::insomnia, hideOutcome);
        insomniaInfoShown = false;
        textManager->ConditionTexts(Condition::depression, hideOutcome);
        depressedInfoShown = false;
    }
}

// Confusion, having quit smoking, and the activity addictions.
void NewAnatolianStats::ReportHabits() {
    if (knowledgeResearch >= 10 && knowledgeSocialMedia >= 10 && knowledgeTelevision >= 10 &&
        !confusedInfoShown) {
        textManager->ConditionTexts(Condition::confused, showOutcome);
        confusedInfoShown = true;
    }

    // The smoking action removes this line itself, so its flag is never cleared here.
    if (nicotineNeed <= 0 || nicotineNeed >= kQuitSteps) {
        if (!cigaretteInfoShown) {
            textManager->ConditionTexts(Condition::smokingAddiction, showOutcome);
            cigaretteInfoShown = true;
        }
        if (nicotineNeed == kQuitSteps && !nicotinePopUpShown) {
            textManager->ConditionTexts(Condition::smokingAddiction, popUpOutcome);
            nicotinePopUpShown = true;
        }
    }

    for (const AddictionLine& line : kAddictionLines) {
        if (this->*line.counter < line.limit) {
            this->*line.shown = false;
            textManager->ConditionTexts(line.condition, hideOutcome);
        } else if (!(this->*line.shown)) {
            textManager->ConditionTexts(line.condition, showOutcome);
            this->*line.shown = true;
        }
    }
}

// The first symptoms, once for the whole game.
void NewAnatolianStats::ReportSymptoms() {
    if (isInfected && infectionCount >= incubationPeriod && !firstSymptomsPop_UpShown) {
        textManager->ConditionTexts(Condition::firstSymptoms, showOutcome);
        textManager->ConditionTexts(Condition::firstSymptoms, popUpOutcome);
        firstSymptomsPop_UpShown = true;
    }
}

// True while a game is under way, that is once the difficulty question has been answered.
bool NewAnatolianStats::StartedKeyExists() const {
    return Engine().Platform().preferences.HasKey("Started");
}

} // namespace tevik
