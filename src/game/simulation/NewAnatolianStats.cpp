/*
 * Connects the character's record to the outside by name: scene files can set its fields and a
 * JSON object can show them. One static table pairs each name with a pointer to a member, and both
 * ReadFields and ToJson walk it, so a row added there serves reading and writing alike. The table
 * holds no values; these stay in the component the member pointers are applied to. ReadFields also
 * turns three outcome keys into the ready outcomes that the condition reports use, which has to
 * happen after the table's fields are read.
 */
#include "game/simulation/NewAnatolianStats.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Button.h"
#include "engine/scene/FieldReader.h"
#include "game/components/TextManager.h"
#include "game/screens/StableButtons.h"

#include <array>

namespace tevik {

// Reads the references and any starting value the scene gives a field of the record.
void NewAnatolianStats::ReadFields(FieldReader& fields) {
    // These members are read one by one because the table cannot hold them: its variant takes only
    // int, float, bool and string members, while these are mostly pointers, lists of pointers and
    // a template. They are also absent from ToJson, which writes the table's fields and nothing
    // else.
    fields.Ref("stableButtons", stableButtons);
    fields.Ref("textManager", textManager);
    fields.Ref("endGameScreen", endGameScreen);
    fields.Ref("KnowledgeParent", KnowledgeParent);
    fields.Read("KnowledgePopUp", KnowledgePopUp);
    fields.Refs("brainTexts", brainTexts);
    fields.Refs("brainSymbols", brainSymbols);
    // A string like the outcome keys, but it has no row in the table. It is therefore read here by
    // hand and does not appear in the JSON record.
    fields.Read("brain100", brain100);
    fields.Ref("Info70", Info70);
    // The visit calls the lambda with the member pointer at its real type, so Read receives a
    // reference to an int, float, bool or string of this object. The row "money", for example,
    // hands over this->money as an int, which holds 3045 from its declaration until something else
    // is stored. A new row of one of the four types needs no change here.
    for (const StatField& field : Fields())
        std::visit([&](auto member) { fields.Read(field.name, this->*member); }, field.member);
    // Must follow the loop above: infoPopUp, showInfo and hideInfo are table fields themselves, so
    // the scene may have just replaced their default keys. Resolved earlier, the outcomes would
    // belong to the defaults. They are also not refreshed later, so code that changes one of the
    // three strings after this point must resolve its outcome again, or the reports go on using
    // the former one.
    popUpOutcome = TextManager::OutcomeOf(infoPopUp);
    showOutcome = TextManager::OutcomeOf(showInfo);
    hideOutcome = TextManager::OutcomeOf(hideInfo);
}

// The record's fields in the order of its declaration.
std::span<const NewAnatolianStats::StatField> NewAnatolianStats::Fields() {
    using S = NewAnatolianStats;
    // Built once, at the first call, and kept until the program ends, for all instances together.
    // The array takes its size from the rows, so no count needs keeping. Nothing ties the rows to
    // the declarations: a member added to the class but not here compiles, yet is neither read
    // from scenes nor written to JSON. The strings are the outside names, odd spellings such as
    // "knowdledge" and "playinGamesCount" included, so changing one changes the key that scene
    // files must use. A member of another type, such as unsigned, does not fit the variant and
    // fails to compile.
    static const auto table = std::to_array<StatField>({
        {"addiction", &S::addiction},
        {"succeed", &S::succeed},
        {"fail", &S::fail},
        {"infoPopUp", &S::infoPopUp},
        {"showInfo", &S::showInfo},
        {"hideInfo", &S::hideInfo},
        {"foodStok", &S::foodStok},
        {"foodStokMax", &S::foodStokMax},
        {"cookedFoodStok", &S::cookedFoodStok},
        {"cookedFoodStokMax", &S::cookedFoodStokMax},
        {"waterStok", &S::waterStok},
        {"waterStokMax", &S::waterStokMax},
        {"cigaretteStok", &S::cigaretteStok},
        {"cigaretteStokMax", &S::cigaretteStokMax},
        {"money", &S::money},
        {"startMoney", &S::startMoney},
        {"MasknGloves", &S::MasknGloves},
        {"foodStokMaxDay", &S::foodStokMaxDay},
        {"waterStokMaxDay", &S::waterStokMaxDay},
        {"foodStokRefillDay", &S::foodStokRefillDay},
        {"waterStokRefillDay", &S::waterStokRefillDay},
        {"foodStokBought", &S::foodStokBought},
        {"waterStokBought", &S::waterStokBought},
        {"foodToBuy", &S::foodToBuy},
        {"waterToBuy", &S::waterToBuy},
        {"foodStokPayableDay", &S::foodStokPayableDay},
        {"waterStokPayableDay", &S::waterStokPayableDay},
        {"leftFoodStokDay", &S::leftFoodStokDay},
        {"leftWaterStokDay", &S::leftWaterStokDay},
        {"leftMoneyStokDay", &S::leftMoneyStokDay},
        {"leftCigaretteStokDay", &S::leftCigaretteStokDay},
        {"cigaretteToBuy", &S::cigaretteToBuy},
        {"priceToPay", &S::priceToPay},
        {"energy", &S::energy},
        {"energyMax", &S::energyMax},
        {"hunger", &S::hunger},
        {"hungerMax", &S::hungerMax},
        {"thirst", &S::thirst},
        {"thirstMax", &S::thirstMax},
        {"heartHealth", &S::heartHealth},
        {"heartHealthMax", &S::heartHealthMax},
        {"liverHealth", &S::liverHealth},
        {"liverHealthMax", &S::liverHealthMax},
        {"stomachHealth", &S::stomachHealth},
        {"stomachHealthMax", &S::stomachHealthMax},
        {"kidneyHealth", &S::kidneyHealth},
        {"kidneyHealthMax", &S::kidneyHealthMax},
        {"lungHealth", &S::lungHealth},
        {"lungHealthMax", &S::lungHealthMax},
        {"biologicHealth", &S::biologicHealth},
        {"mentalHealth", &S::mentalHealth},
        {"dopamin", &S::dopamin},
        {"dopaminMax", &S::dopaminMax},
        {"serotonin", &S::serotonin},
        {"serotoninMax", &S::serotoninMax},
        {"endorfin", &S::endorfin},
        {"endorfinMax", &S::endorfinMax},
        {"anxiety", &S::anxiety},
        {"anxietyMax", &S::anxietyMax},
        {"melatonin", &S::melatonin},
        {"melatoninMax", &S::melatoninMax},
        {"insomnia", &S::insomnia},
        {"insomniaMax", &S::insomniaMax},
        {"isHungry", &S::isHungry},
        {"isCraving", &S::isCraving},
        {"isThirsty", &S::isThirsty},
        {"isTired", &S::isTired},
        {"isExhausted", &S::isExhausted},
        {"isSleepy", &S::isSleepy},
        {"sleepy2", &S::sleepy2},
        {"isInsomnia", &S::isInsomnia},
        {"isBored", &S::isBored},
        {"isNervous", &S::isNervous},
        {"isDepressed", &S::isDepressed},
        {"isTerrified", &S::isTerrified},
        {"isHappy", &S::isHappy},
        {"isAddicted", &S::isAddicted},
        {"isBorderline", &S::isBorderline},
        {"isConfused", &S::isConfused},
        {"ribAche", &S::ribAche},
        {"tummyAche", &S::tummyAche},
        {"heartCritHealth", &S::heartCritHealth},
        {"liverCritHealth", &S::liverCritHealth},
        {"stomachCritHealth", &S::stomachCritHealth},
        {"kidneyCritHealth", &S::kidneyCritHealth},
        {"lungCritHealth", &S::lungCritHealth},
        {"isFailed", &S::isFailed},
        {"isFailedToFulfillStok", &S::isFailedToFulfillStok},
        {"virusPossibility", &S::virusPossibility},
        {"infectionPossibility", &S::infectionPossibility},
        {"isInfected", &S::isInfected},
        {"infectionCount", &S::infectionCount},
        {"incubationPeriod", &S::incubationPeriod},
        {"firstSymptom", &S::firstSymptom},
        {"recoveryCount", &S::recoveryCount},
        {"physicalDisadvantage", &S::physicalDisadvantage},
        {"death", &S::death},
        {"isRecovered", &S::isRecovered},
        {"isDead", &S::isDead},
        {"isEnded", &S::isEnded},
        {"isGlovesNMaskOn", &S::isGlovesNMaskOn},
        {"researchCount", &S::researchCount},
        {"researchResult", &S::researchResult},
        {"knowledgeResearch", &S::knowledgeResearch},
        {"knowledgeTelevision", &S::knowledgeTelevision},
        {"knowledgeSocialMedia", &S::knowledgeSocialMedia},
        {"research2", &S::research2},
        {"research3", &S::research3},
        {"research4", &S::research4},
        {"socialKnowledge2", &S::socialKnowledge2},
        {"socialKnowledge3", &S::socialKnowledge3},
        {"televisionKnowledge2", &S::televisionKnowledge2},
        {"televisionKnowledge3", &S::televisionKnowledge3},
        {"knowdledge", &S::knowdledge},
        {"knowdledge2", &S::knowdledge2},
        {"knowdledge3", &S::knowdledge3},
        {"isSmoking", &S::isSmoking},
        {"nicotineNeed", &S::nicotineNeed},
        {"cigaretteCount", &S::cigaretteCount},
        {"smokingAddiction2", &S::smokingAddiction2},
        {"smokingAddiction3", &S::smokingAddiction3},
        {"isRecoveringFromSmoking", &S::isRecoveringFromSmoking},
        {"playinGamesCount", &S::playinGamesCount},
        {"televisionCount", &S::televisionCount},
        {"socialMediaCount", &S::socialMediaCount},
        {"readingCount", &S::readingCount},
        {"moviesCount", &S::moviesCount},
        {"chattingCount", &S::chattingCount},
        {"musicCount", &S::musicCount},
        {"musicPlusCount", &S::musicPlusCount},
        {"sleepingCount", &S::sleepingCount},
        {"serotoninCount", &S::serotoninCount},
        {"playingAddiction", &S::playingAddiction},
        {"playingAddiction2", &S::playingAddiction2},
        {"televisionAddiction", &S::televisionAddiction},
        {"televisionAddiction2", &S::televisionAddiction2},
        {"socialMediaAddiction", &S::socialMediaAddiction},
        {"socialMediaAddiction2", &S::socialMediaAddiction2},
        {"readingAddiction", &S::readingAddiction},
        {"readingAddiction2", &S::readingAddiction2},
        {"moviesAddiction", &S::moviesAddiction},
        {"moviesAddiction2", &S::moviesAddiction2},
        {"chattingAddiction", &S::chattingAddiction},
        {"chattingAddiction2", &S::chattingAddiction2},
        {"musicAddiction", &S::musicAddiction},
        {"musicAddiction2", &S::musicAddiction2},
        {"daysCount", &S::daysCount},
        {"borderlinePositiveCount", &S::borderlinePositiveCount},
        {"borderlineNegativeCount", &S::borderlineNegativeCount},
        {"killingTimeCount", &S::killingTimeCount},
        {"orderingFoodCount", &S::orderingFoodCount},
        {"onlineShoppingCount", &S::onlineShoppingCount},
        {"hadMusic", &S::hadMusic},
        {"hadPlay", &S::hadPlay},
        {"hadRead", &S::hadRead},
        {"hadSport", &S::hadSport},
        {"hadSocialMedia", &S::hadSocialMedia},
        {"hadMovies", &S::hadMovies},
        {"hadChat", &S::hadChat},
        {"hadSeries", &S::hadSeries},
        {"hadCook", &S::hadCook},
        {"hadOrderFood", &S::hadOrderFood},
        {"hadGoneOut", &S::hadGoneOut},
        {"hadMasknGloves", &S::hadMasknGloves},
        {"hadCigarette", &S::hadCigarette},
        {"hadSleep", &S::hadSleep},
        {"hadTelevisionNews", &S::hadTelevisionNews},
        {"hadSocialMediaNews", &S::hadSocialMediaNews},
        {"hadInternetNews", &S::hadInternetNews},
        {"thirstPop_UpShown", &S::thirstPop_UpShown},
        {"critHeartPop_UpShown", &S::critHeartPop_UpShown},
        {"critLiverPop_UpShown", &S::critLiverPop_UpShown},
        {"critKidneyPop_UpShown", &S::critKidneyPop_UpShown},
        {"critLungPop_UpShown", &S::critLungPop_UpShown},
        {"critStomachPop_UpShown", &S::critStomachPop_UpShown},
        {"firstSymptomsPop_UpShown", &S::firstSymptomsPop_UpShown},
        {"isBoredPop_UpShown", &S::isBoredPop_UpShown},
        {"isTerrifiedPop_UpShown", &S::isTerrifiedPop_UpShown},
        {"isSleepyPop_UpShown", &S::isSleepyPop_UpShown},
        {"isTiredPop_UpShown", &S::isTiredPop_UpShown},
        {"nicotinePopUpShown", &S::nicotinePopUpShown},
        {"borderlineActivated", &S::borderlineActivated},
        {"isEndedPop_UpShown", &S::isEndedPop_UpShown},
        {"thirstInfoShown", &S::thirstInfoShown},
        {"ribAcheInfoShown", &S::ribAcheInfoShown},
        {"tummyAcheInfoShown", &S::tummyAcheInfoShown},
        {"happyInfoShown", &S::happyInfoShown},
        {"confusedInfoShown", &S::confusedInfoShown},
        {"cigaretteInfoShown", &S::cigaretteInfoShown},
        {"playingInfoShown", &S::playingInfoShown},
        {"televisionInfoShown", &S::televisionInfoShown},
        {"socialMediaInfoShown", &S::socialMediaInfoShown},
        {"readingInfoShown", &S::readingInfoShown},
        {"watchingInfoShown", &S::watchingInfoShown},
        {"chatInfoShown", &S::chatInfoShown},
        {"musicInfoShown", &S::musicInfoShown},
        {"depressedInfoShown", &S::depressedInfoShown},
        {"nervousInfoShown", &S::nervousInfoShown},
        {"sleepyInfoShown", &S::sleepyInfoShown},
        {"insomniaInfoShown", &S::insomniaInfoShown},
        {"borderlineInfoShown", &S::borderlineInfoShown},
        {"symptomsInfoShown", &S::symptomsInfoShown},
        {"terrifiedInfoShown", &S::terrifiedInfoShown},
        {"boredInfoShown", &S::boredInfoShown},
    });
    // The span only points into the static array and copies nothing. It stays valid after the
    // return because the array is never destroyed before the program ends, so callers may keep it
    // but cannot change rows through it.
    return table;
}

// The whole record as a JSON object.
nlohmann::json NewAnatolianStats::ToJson() const {
    // A default-made JSON value is null, so the object is created explicitly; the result is an
    // object even with no rows to add.
    nlohmann::json record = nlohmann::json::object();
    // Each value keeps its kind in JSON: with the declared defaults, "money" becomes the number
    // 3045, "isHungry" becomes false and "addiction" becomes the text "Addiction". Floats are
    // widened to double, so a field holding 0.1f may print as 0.10000000149011612. Names must be
    // unique in the table, since a second row with the same name would overwrite the first one's
    // value without any error.
    for (const StatField& field : Fields())
        std::visit([&](auto member) { record[field.name] = this->*member; }, field.member);
    // The object is a snapshot with its own copies, so later steps of the game do not alter it.
    // The library's default object type sorts keys by name, so the output does not follow the
    // table's order.
    return record;
}

// Kept for a scene control that wants to see the record answer; it changes nothing.
void NewAnatolianStats::Reset() {
    // Every field keeps its value: money does not return to startMoney, and once-only message
    // flags that are set stay set. A caller that needs a fresh character cannot get one from here.
    Engine().Platform().log.Line("reset");
}

} // namespace tevik
