/*
 * Copies the character's state to and from preference entries through a single table of rows, each
 * pairing a key with a pointer to a member. Capture turns the rows into a list of entries, Save
 * writes that list to a store, and Load walks the same rows the other way. The type of the member
 * pointer picks the conversion at compile time, so a new field needs only a row and a matching
 * Count. ValueOf and LoadRow must stay mirror images, above all in how they treat a bool.
 */
#include "game/persistence/PreferenceKeys.h"

#include "game/simulation/NewAnatolianStats.h"

#include <array>
#include <variant>

namespace tevik {
namespace {

// One row of the table: the key and the field it holds. The field's type is the entry's kind.
struct PreferenceKey {
    using Field = std::variant<int NewAnatolianStats::*, float NewAnatolianStats::*,
                               bool NewAnatolianStats::*>;
    // A string literal in each row, so views of it stay valid for the whole run. With SAME_NAME
    // the key is the field's spelling, so renaming such a field also renames its key, and a value
    // stored under the old key is no longer found.
    const char* key;
    // A pointer to member names the field without an object, so one constant row can read or write
    // whichever stats object it is applied to.
    Field field;
};

// Most keys are their field's name, spelled exactly.
#define SAME_NAME(field)                                                                           \
    { #field, &NewAnatolianStats::field }

// Row order matters where two rows share a field. If the store holds leftFoodStokDay 2.5 and
// leftFoodStok 1.5, Load sets leftFoodStokDay to 2.5 and then to 1.5, and with the second key
// missing it ends at 0. Count must match the number of rows: one row too many does not compile,
// but one too few does, and leaves a last row with a null key and a null member pointer.
constexpr std::array<PreferenceKey, PreferenceKeys::Count> table{{
    // integers
    SAME_NAME(foodStokMax),
    SAME_NAME(foodStok),
    SAME_NAME(cookedFoodStok),
    SAME_NAME(cookedFoodStokMax),
    SAME_NAME(waterStok),
    SAME_NAME(waterStokMax),
    SAME_NAME(cigaretteStok),
    SAME_NAME(cigaretteStokMax),
    SAME_NAME(energy),
    SAME_NAME(energyMax),
    SAME_NAME(hunger),
    SAME_NAME(hungerMax),
    SAME_NAME(thirst),
    SAME_NAME(thirstMax),
    SAME_NAME(money),
    SAME_NAME(MasknGloves),
    SAME_NAME(foodToBuy),
    SAME_NAME(waterToBuy),
    SAME_NAME(cigaretteToBuy),
    SAME_NAME(priceToPay),
    SAME_NAME(foodStokMaxDay),
    SAME_NAME(waterStokMaxDay),
    // the draw of the last infection test, under a short key
    {"infection", &NewAnatolianStats::infectionPossibility},
    // integers
    SAME_NAME(foodStokRefillDay),
    SAME_NAME(waterStokRefillDay),
    SAME_NAME(foodStokBought),
    SAME_NAME(waterStokBought),
    // floats
    SAME_NAME(leftWaterStokDay),
    SAME_NAME(leftFoodStokDay),
    // integers
    SAME_NAME(waterStokPayableDay),
    SAME_NAME(foodStokPayableDay),
    // floats
    SAME_NAME(leftCigaretteStokDay),
    SAME_NAME(leftMoneyStokDay),
    // integers
    SAME_NAME(incubationPeriod),
    SAME_NAME(physicalDisadvantage),
    SAME_NAME(death),
    SAME_NAME(mentalHealth),
    SAME_NAME(dopamin),
    SAME_NAME(dopaminMax),
    SAME_NAME(serotonin),
    SAME_NAME(serotoninMax),
    SAME_NAME(endorfin),
    SAME_NAME(endorfinMax),
    SAME_NAME(anxiety),
    SAME_NAME(anxietyMax),
    SAME_NAME(melatonin),
    SAME_NAME(melatoninMax),
    SAME_NAME(insomnia),
    SAME_NAME(insomniaMax),
    SAME_NAME(biologicHealth),
    SAME_NAME(liverHealth),
    SAME_NAME(liverHealthMax),
    SAME_NAME(heartHealth),
    SAME_NAME(heartHealthMax),
    SAME_NAME(stomachHealth),
    SAME_NAME(stomachHealthMax),
    SAME_NAME(kidneyHealth),
    SAME_NAME(kidneyHealthMax),
    SAME_NAME(lungHealth),
    SAME_NAME(lungHealthMax),
    // booleans, 0 for true
    SAME_NAME(isAddicted),
    SAME_NAME(isInsomnia),
    SAME_NAME(isSleepy),
    SAME_NAME(isTerrified),
    SAME_NAME(isDepressed),
    SAME_NAME(isNervous),
    SAME_NAME(isHungry),
    SAME_NAME(isCraving),
    SAME_NAME(isFailed),
    SAME_NAME(isThirsty),
    SAME_NAME(isTired),
    SAME_NAME(research2),
    SAME_NAME(research3),
    SAME_NAME(research4),
    SAME_NAME(isExhausted),
    SAME_NAME(sleepy2),
    SAME_NAME(isSmoking),
    SAME_NAME(isBorderline),
    SAME_NAME(isConfused),
    SAME_NAME(socialKnowledge2),
    SAME_NAME(socialKnowledge3),
    SAME_NAME(televisionKnowledge2),
    SAME_NAME(televisionKnowledge3),
    SAME_NAME(isInfected),
    SAME_NAME(smokingAddiction2),
    SAME_NAME(smokingAddiction3),
    SAME_NAME(isRecoveringFromSmoking),
    SAME_NAME(heartCritHealth),
    SAME_NAME(kidneyCritHealth),
    SAME_NAME(liverCritHealth),
    SAME_NAME(lungCritHealth),
    SAME_NAME(stomachCritHealth),
    SAME_NAME(playingAddiction),
    SAME_NAME(playingAddiction2),
    SAME_NAME(televisionAddiction),
    SAME_NAME(televisionAddiction2),
    SAME_NAME(socialMediaAddiction),
    SAME_NAME(socialMediaAddiction2),
    SAME_NAME(readingAddiction),
    SAME_NAME(readingAddiction2),
    SAME_NAME(moviesAddiction),
    SAME_NAME(moviesAddiction2),
    SAME_NAME(isBored),
    SAME_NAME(chattingAddiction),
    SAME_NAME(chattingAddiction2),
    SAME_NAME(isGlovesNMaskOn),
    SAME_NAME(isFailedToFulfillStok),
    SAME_NAME(musicAddiction),
    SAME_NAME(musicAddiction2),
    SAME_NAME(firstSymptom),
    SAME_NAME(isDead),
    SAME_NAME(isEnded),
    SAME_NAME(isHappy),
    SAME_NAME(ribAche),
    SAME_NAME(tummyAche),
    SAME_NAME(isRecovered),
    // integers
    SAME_NAME(killingTimeCount),
    SAME_NAME(musicCount),
    SAME_NAME(socialMediaCount),
    SAME_NAME(televisionCount),
    SAME_NAME(orderingFoodCount),
    SAME_NAME(onlineShoppingCount),
    SAME_NAME(researchCount),
    SAME_NAME(researchResult),
    SAME_NAME(playinGamesCount),
    SAME_NAME(borderlinePositiveCount),
    SAME_NAME(borderlineNegativeCount),
    SAME_NAME(knowledgeResearch),
    SAME_NAME(knowledgeTelevision),
    SAME_NAME(knowledgeSocialMedia),
    // floats
    {"leftWaterStok", &NewAnatolianStats::leftWaterStokDay},
    {"leftFoodStok", &NewAnatolianStats::leftFoodStokDay},
    {"leftCigaretteStok", &NewAnatolianStats::leftCigaretteStokDay},
    {"leftMoneyStok", &NewAnatolianStats::leftMoneyStokDay},
    // second keys of the four floats above; read later, they decide what those fields load
    SAME_NAME(serotoninCount),
    SAME_NAME(nicotineNeed),
    SAME_NAME(cigaretteCount),
    SAME_NAME(readingCount),
    SAME_NAME(sleepingCount),
    SAME_NAME(moviesCount),
    SAME_NAME(virusPossibility),
    SAME_NAME(chattingCount),
    SAME_NAME(infectionCount),
    SAME_NAME(daysCount),
    SAME_NAME(musicPlusCount),
    SAME_NAME(recoveryCount),
    SAME_NAME(hadMusic),
    SAME_NAME(hadPlay),
    SAME_NAME(hadRead),
    SAME_NAME(hadSport),
    SAME_NAME(hadSocialMedia),
    SAME_NAME(hadMovies),
    SAME_NAME(hadChat),
    SAME_NAME(hadSeries),
    SAME_NAME(hadCook),
    SAME_NAME(hadOrderFood),
    SAME_NAME(hadGoneOut),
    SAME_NAME(hadMasknGloves),
    SAME_NAME(hadCigarette),
    SAME_NAME(hadSleep),
    SAME_NAME(hadTelevisionNews),
    SAME_NAME(hadSocialMediaNews),
    SAME_NAME(hadInternetNews),
    // the knowledge pop-up flags, under keys spelled apart from their fields
    {"Knowledge", &NewAnatolianStats::knowdledge},
    {"Knowledge2", &NewAnatolianStats::knowdledge2},
    {"Knowledge3", &NewAnatolianStats::knowdledge3},
    // booleans, 0 for true
    SAME_NAME(firstSymptomsPop_UpShown),
    SAME_NAME(isTerrifiedPop_UpShown),
}};

#undef SAME_NAME

// The inverted encoding of a bool: true is 0, false is 1.
constexpr int StoredBool(bool value) {
    return value ? 0 : 1;
}

// The entry for one row, from the state.
PreferenceValue ValueOf(const PreferenceKey& row, const NewAnatolianStats& stats) {
    // The visit instantiates the lambda once for each pointer type in Field, so inside it the type
    // of the field is known and the branches below are settled at compile time.
    return std::visit(
        [&](auto field) {
            const auto value = stats.*field;
            // The local is const, so its decltype is const bool and the test must say so. Compared
            // with plain bool the branch would never be taken, and true would be stored as 1,
            // which LoadRow reads back as false.
            if constexpr (std::is_same_v<decltype(value), const bool>) {
                return PreferenceValue{row.key, StoredBool(value)};
            } else {
                // An int or a float goes in unchanged, and its type selects the variant's
                // alternative, which later decides between SetInt and SetFloat in WriteTo.
                return PreferenceValue{row.key, value};
            }
        },
        row.field);
}

// Sets one row's field from the store; a missing key reads as the store's 0 or 0.0.
void LoadRow(const PreferenceKey& row, NewAnatolianStats& stats, const PreferenceStore& store) {
    std::visit(
        [&](auto field) {
            using Value = std::remove_reference_t<decltype(stats.*field)>;
            // Here the stats object is not const, so once the reference is removed the type is
            // plain bool, unlike the const bool tested in ValueOf.
            if constexpr (std::is_same_v<Value, bool>) {
                // Only 0 means true. A stored 1 gives false, and so does any other nonzero number.
                stats.*field = store.GetInt(row.key) == 0;
            } else if constexpr (std::is_same_v<Value, float>) {
                stats.*field = store.GetFloat(row.key);
            } else {
                stats.*field = store.GetInt(row.key);
            }
        },
        row.field);
}

} // namespace

// Takes a snapshot: the values are copied and the keys point at literals, so the result stays
// usable after the stats object has changed or gone. Keys are distinct even where two rows share a
// field, so both entries then carry the same number.
std::vector<PreferenceValue> PreferenceKeys::Capture(const NewAnatolianStats& stats) {
    std::vector<PreferenceValue> values;
    values.reserve(table.size());
    for (const PreferenceKey& row : table)
        values.push_back(ValueOf(row, stats));
    return values;
}

void PreferenceKeys::Save(const NewAnatolianStats& stats, PreferenceStore& store) {
    // Going through Capture keeps a direct save and a captured one identical, with the bool
    // encoding applied in one place.
    for (const PreferenceValue& value : Capture(stats))
        value.WriteTo(store);
}

void PreferenceKeys::Load(NewAnatolianStats& stats, const PreferenceStore& store) {
    // Every row assigns its field, whether or not the store has the key, so loading from an empty
    // store clears the numbers to 0 and sets the table's bools to true. A caller who wants to keep
    // the current state must check that a game is stored before calling this.
    for (const PreferenceKey& row : table)
        LoadRow(row, stats, store);
}

} // namespace tevik
