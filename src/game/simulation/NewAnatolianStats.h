#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneFile.h"
#include "game/components/Condition.h"
#include "game/simulation/ActionSigns.h"

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tevik {

class Button;
class GameObject;
class Image;
class StableButtons;
class TextManager;

// The character: every quantity the game tracks about Tevik (stocks, money, vital bars, organs,
// hormones, addictions, knowledge, infection), the conditions derived from them, the flags that
// keep a message from repeating, and every rule that changes them.
//
// The work is split by concern over several files:
//   NewAnatolianStats.cpp          scene fields, the field table, Reset
//   NewAnatolianStatsRules.cpp     checkStates, the step after every finished action, and endGame
//   NewAnatolianStatsStatus.cpp    UpdateStatusList, what the player is told about the numbers
//   NewAnatolianStatsBrain.cpp     the brain panel and the knowledge pop-ups of research levels
//   NewAnatolianStatsLeisure.cpp   the ten pastimes
//   NewAnatolianStatsNews.cpp      the three news actions
//   NewAnatolianStatsSelfCare.cpp  sleeping, cooking, eating, ordering a meal, smoking, Smokes
//   NewAnatolianStatsShopping.cpp  shopping, outings, exposure, calculate, Kill, Infect
//
// Bounds are kept in one place, checkStates: an action may leave a value outside its bounds
// until the step that follows it.
class NewAnatolianStats : public Component {
public:
    // One numeric, boolean or text field of the record by its name, for scene files and dumps.
    using FieldMember = std::variant<int NewAnatolianStats::*, float NewAnatolianStats::*,
                                     bool NewAnatolianStats::*, std::string NewAnatolianStats::*>;
    struct StatField {
        const char* name;
        FieldMember member;
    };

    void ReadFields(FieldReader& fields) override;

    // ---- References, set by the scene
    StableButtons* stableButtons = nullptr;
    TextManager* textManager = nullptr;
    GameObject* endGameScreen = nullptr;
    GameObject* KnowledgeParent = nullptr;
    Template KnowledgePopUp;
    std::vector<GameObject*> brainTexts;
    std::vector<GameObject*> brainSymbols;
    std::string brain100;
    Button* Info70 = nullptr;

    // ---- Outcome keys handed to the texts. The condition reports hand over the outcomes the
    // last three name, resolved when the scene is read (ReadFields, their only writer).
    std::string addiction = "Addiction";
    std::string succeed = "Succeed";
    std::string fail = "Fail";
    std::string infoPopUp = "Info Pop Up";
    std::string showInfo = "Show On Info Page";
    std::string hideInfo = "Hide On Info Page";

    // ---- Stocks: one day of water is 528 (48 steps of 11), one day of food 120 (two meals)
    int foodStok = 1000, foodStokMax = 2400;
    int cookedFoodStok = 80, cookedFoodStokMax = 154;
    int waterStok = 3400, waterStokMax = 7200;
    int cigaretteStok = 300, cigaretteStokMax = 400;

    // ---- Money and purchases
    int money = 3045;
    int startMoney = 3045;
    int MasknGloves = 1;
    int foodStokMaxDay = 20, waterStokMaxDay = 13;
    int foodStokRefillDay = 0, waterStokRefillDay = 0;
    int foodStokBought = 0, waterStokBought = 0;
    int foodToBuy = 0, waterToBuy = 0;
    int foodStokPayableDay = 0, waterStokPayableDay = 0;
    float leftFoodStokDay = 0.0f, leftWaterStokDay = 0.0f, leftMoneyStokDay = 0.0f;
    float leftCigaretteStokDay = 0.0f;
    int cigaretteToBuy = 0;
    int priceToPay = 0;

    // ---- Vital bars
    int energy = 65, energyMax = 120;
    int hunger = 22, hungerMax = 144;
    int thirst = 0, thirstMax = 80;

    // ---- Health
    int heartHealth = 200, heartHealthMax = 200;
    int liverHealth = 200, liverHealthMax = 200;
    int stomachHealth = 200, stomachHealthMax = 200;
    int kidneyHealth = 200, kidneyHealthMax = 200;
    int lungHealth = 200, lungHealthMax = 200;
    int biologicHealth = 800;
    int mentalHealth = 150;

    // ---- Hormones and mind; melatonin is sleepiness
    int dopamin = 50, dopaminMax = 60;
    int serotonin = 60, serotoninMax = 80;
    int endorfin = 80, endorfinMax = 100;
    int anxiety = 40, anxietyMax = 120;
    int melatonin = 4, melatoninMax = 96;
    int insomnia = 1, insomniaMax = 80;

    // ---- Conditions
    bool isHungry = false, isCraving = false;
    bool isThirsty = false;
    bool isTired = false, isExhausted = false;
    bool isSleepy = false, sleepy2 = false;
    bool isInsomnia = false;
    bool isBored = false, isNervous = false, isDepressed = false, isTerrified = false,
         isHappy = false;
    bool isAddicted = false;
    bool isBorderline = false;
    bool isConfused = false;
    bool ribAche = false, tummyAche = false;
    bool heartCritHealth = false, liverCritHealth = false, stomachCritHealth = false;
    bool kidneyCritHealth = false, lungCritHealth = false;
    bool isFailed = false;
    bool isFailedToFulfillStok = false;

    // ---- Infection and the end of the game
    int virusPossibility = 1;
    int infectionPossibility = 0;
    bool isInfected = false;
    int infectionCount = 0;
    int incubationPeriod = 0;
    bool firstSymptom = false;
    int recoveryCount = 0;
    int physicalDisadvantage = 0;
    int death = 2000;
    bool isRecovered = false, isDead = false, isEnded = false;
    bool isGlovesNMaskOn = false;

    // ---- Research and knowledge
    int researchCount = 1;
    int researchResult = 0;
    int knowledgeResearch = 0, knowledgeTelevision = 0, knowledgeSocialMedia = 0;
    bool research2 = false, research3 = false, research4 = false;
    bool socialKnowledge2 = false, socialKnowledge3 = false;
    bool televisionKnowledge2 = false, televisionKnowledge3 = false;
    bool knowdledge = false, knowdledge2 = false, knowdledge3 = false;

    // ---- Smoking
    bool isSmoking = false;
    int nicotineNeed = 0;
    int cigaretteCount = 1;
    bool smokingAddiction2 = false, smokingAddiction3 = false;
    bool isRecoveringFromSmoking = false;

    // ---- Activity counters and the addictions they feed
    int playinGamesCount = 1;
    int televisionCount = 1;
    int socialMediaCount = 1;
    int readingCount = 1;
    int moviesCount = 1;
    int chattingCount = 1;
    int musicCount = 1;
    int musicPlusCount = 0;
    int sleepingCount = 1;
    int serotoninCount = 1;
    bool playingAddiction = false, playingAddiction2 = false;
    bool televisionAddiction = false, televisionAddiction2 = false;
    bool socialMediaAddiction = false, socialMediaAddiction2 = false;
    bool readingAddiction = false, readingAddiction2 = false;
    bool moviesAddiction = false, moviesAddiction2 = false;
    bool chattingAddiction = false, chattingAddiction2 = false;
    bool musicAddiction = false, musicAddiction2 = false;
    int daysCount = 0;
    int borderlinePositiveCount = 0, borderlineNegativeCount = 0;
    int killingTimeCount = 1;
    int orderingFoodCount = 1;
    int onlineShoppingCount = 1;

    // ---- End-of-game summary
    int hadMusic = 0, hadPlay = 0, hadRead = 0, hadSport = 0, hadSocialMedia = 0, hadMovies = 0;
    int hadChat = 0, hadSeries = 0, hadCook = 0, hadOrderFood = 0, hadGoneOut = 0;
    int hadMasknGloves = 0, hadCigarette = 0, hadSleep = 0;
    int hadTelevisionNews = 0, hadSocialMediaNews = 0, hadInternetNews = 0;

    // ---- Once-only message flags: set when shown, cleared when the condition ends
    bool thirstPop_UpShown = false;
    bool critHeartPop_UpShown = false, critLiverPop_UpShown = false, critKidneyPop_UpShown = false;
    bool critLungPop_UpShown = false, critStomachPop_UpShown = false;
    bool firstSymptomsPop_UpShown = false;
    bool isBoredPop_UpShown = false, isTerrifiedPop_UpShown = false, isSleepyPop_UpShown = false;
    bool isTiredPop_UpShown = false;
    bool nicotinePopUpShown = false;
    bool isEndedPop_UpShown = false;
    bool thirstInfoShown = false, ribAcheInfoShown = false, tummyAcheInfoShown = false;
    bool happyInfoShown = false, confusedInfoShown = false, cigaretteInfoShown = false;
    bool playingInfoShown = false, televisionInfoShown = false, socialMediaInfoShown = false;
    bool readingInfoShown = false, watchingInfoShown = false, chatInfoShown = false;
    bool musicInfoShown = false, depressedInfoShown = false, nervousInfoShown = false;
    bool sleepyInfoShown = false, insomniaInfoShown = false;
    bool borderlineInfoShown = false, symptomsInfoShown = false, terrifiedInfoShown = false;
    bool boredInfoShown = false;

    // ---- The step after every finished action, and the end of the game
    void checkStates();
    void endGame();
    void UpdateStatusList();

    // ---- Pastimes
    void killingTime();
    void watchingMovies();
    void watchingSeries();
    void SocialMedia();
    void playinGames();
    void music();
    void musicPlus();
    void chat();
    void readingBooks();
    void spor();

    // ---- News
    void researchWeb();
    void researchTelevision();
    void researchSocialMedia();

    // ---- Self-care
    void sleeping();
    void smoking();
    void orderingFood();
    void eatingFood();
    void cooking();
    // The difficulty answer: true makes the character a smoker with damaged organs.
    void Smokes(bool x);

    // ---- Shopping, outings, infection and death
    void onlineWaterShopping();
    void onlineFoodShopping();
    void onlineShopping();
    void onlineGlovesNMask();
    void outFoodShopping();
    void outWaterShopping();
    void outSGlovesNMask();
    void outMeeting();
    void calculate();
    void Kill();
    void Infect();
    // Writes "reset" to the log and changes nothing.
    void Reset();

    // Steps (half hours) a quarantine day has.
    static constexpr int StepsPerDay = 48;
    // The two endings the state alone shows: the quarantine's days are over; an organ has failed.
    bool QuarantineOver() const;
    bool OrganFailed() const;

    // Every numeric, boolean and text field of the record, by its name.
    static std::span<const StatField> Fields();
    // The whole record as a JSON object, every field by its name.
    nlohmann::json ToJson() const;

private:
    struct Pastime;
    struct StockGood;
    // One of the five organs: its health, maximum, critical flag, condition and pop-up flag.
    struct Organ {
        Condition condition;
        int NewAnatolianStats::*health;
        int NewAnatolianStats::*maximum;
        bool NewAnatolianStats::*critical;
        bool NewAnatolianStats::*popUpShown;
        // The heart's pop-up comes once more at every evaluation while it is critical.
        bool repeatsWhileCritical;
    };

    GameObject* knowledgePopUp = nullptr;
    bool borderlineActivated = false;

    // The outcomes infoPopUp, showInfo and hideInfo name. The rules report a dozen conditions at
    // every step, so the keys are not compared again at each report.
    ConditionOutcome popUpOutcome = ConditionOutcome::popUp;
    ConditionOutcome showOutcome = ConditionOutcome::show;
    ConditionOutcome hideOutcome = ConditionOutcome::hide;

    static std::span<const Organ> Organs();
    static std::span<const StockGood> Goods();

    // Steps of checkStates, each applying a run of its rules in order.
    void AdvanceClockAndCounters();
    void DrinkAndBoundBody();
    void BoundMind();
    void DriftMood();
    void DriftTiredAndSleepy();
    void DriftHungerAndKnowledge();
    void AdvanceSmoking();
    void AdvanceAddictions();
    void AdvanceInfection();
    void TestEndings();

    // UpdateStatusList without the brain panel.
    void ReportConditions();
    // Steps of ReportConditions.
    void ReportBody();
    void ReportOrgans();
    void ReportMood();
    void ReportRest();
    void ReportHabits();
    void ReportSymptoms();

    // The brain panel for the research levels reached; with popUps the first showing of each
    // level also opens its knowledge pop-up.
    void ShowBrainLevels(bool popUps);
    unsigned LevelsReached() const;
    void ShowBrainPanel();
    void OpenKnowledgePopUps();
    void OpenKnowledgePopUp(const std::string& topic);
    void ShowAll(const std::vector<GameObject*>& objects, bool shown);
    void ShowBrainButton();
    // The brain button's picture, found at its first use: the panel asks for it twice a step.
    Image* BrainPicture();
    Image* brainPicture = nullptr;
    // The levels reached (LevelsReached) when the panel's button, texts, picture and symbols were
    // last shown; 0 before. Nothing else hides or rewrites them (StableButtons only shows the
    // button, as the panel does), so showing them again for the same levels would change nothing.
    unsigned brainPanelLevels = 0;

    // Shared by the pastimes, the orders and the outings.
    void RunPastime(const Pastime& pastime);
    void Report(std::string_view action, std::string_view joe, ActionSigns signs);
    void FailAction(std::string_view action);
    void SizeOrder(const StockGood& good);
    void CutOrder(const StockGood& good);
    void BuyOrder(const StockGood& good);
    void OrderOnline(const StockGood& good);
    void ShopOutside(const StockGood& good);
    void UseMaskOrExpose();
    void UseMask();
    void DrawInfection(int maxExclusive);
    bool StartedKeyExists() const;
};

} // namespace tevik
