/*
 * Checks how PreferenceKeys carries the statistics record to a preference store and back. Most
 * tests walk NewAnatolianStats::Fields() and visit each member pointer, so a field added there is
 * covered without a new test. FillDistinct gives records recognizable values, Kept tells which
 * fields must survive, and SameField compares one field at a time. The remaining tests pin the
 * stored form: key names, flags kept as 0 for true, defaults for missing keys, and which of two
 * keys decides.
 */
#include "game/persistence/PreferenceKeys.h"

#include "engine/services/MemoryPreferenceStore.h"
#include "game/simulation/NewAnatolianStats.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace tevik {
namespace {

// The numeric and boolean fields that are not kept between runs: each run starts them afresh.
const std::set<std::string> notKept = {
    "startMoney",
    "thirstPop_UpShown",
    "critHeartPop_UpShown",
    "critLiverPop_UpShown",
    "critKidneyPop_UpShown",
    "critLungPop_UpShown",
    "critStomachPop_UpShown",
    "isBoredPop_UpShown",
    "isEndedPop_UpShown",
    "isSleepyPop_UpShown",
    "isTiredPop_UpShown",
    "borderlineActivated",
    "thirstInfoShown",
    "ribAcheInfoShown",
    "tummyAcheInfoShown",
    "happyInfoShown",
    "borderlineInfoShown",
    "confusedInfoShown",
    "cigaretteInfoShown",
    "playingInfoShown",
    "televisionInfoShown",
    "socialMediaInfoShown",
    "readingInfoShown",
    "watchingInfoShown",
    "chatInfoShown",
    "musicInfoShown",
    "symptomsInfoShown",
    "terrifiedInfoShown",
    "depressedInfoShown",
    "nervousInfoShown",
    "boredInfoShown",
    "sleepyInfoShown",
    "insomniaInfoShown",
    "nicotinePopUpShown",
};

// Whatever is not listed above counts as kept, so a new number or flag needs either a key or a
// line in notKept, or the restore test fails. Text fields count as kept too; callers leave them
// out themselves.
bool Kept(const NewAnatolianStats::StatField& field) {
    return !notKept.contains(field.name);
}

// Gives every numeric and boolean field a value that depends on its position and on `seed`,
// so two seeds differ in every field.
void FillDistinct(NewAnatolianStats& stats, int seed) {
    int index = 0;
    for (const auto& field : NewAnatolianStats::Fields()) {
        ++index;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(stats.*member)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    // Flags depend on parity, so two seeds give opposite flags only when one is
                    // odd and the other even, as 1 and 2 are. At position 3, seed 1 gives true and
                    // seed 2 gives false.
                    stats.*member = (index + seed) % 2 == 0;
                } else if constexpr (std::is_same_v<Value, int>) {
                    // Position 3 with seed 1 gives 3001. Steps of 1000 keep positions apart, so a
                    // value restored into the wrong int field shows up.
                    stats.*member = index * 1000 + seed;
                } else if constexpr (std::is_same_v<Value, float>) {
                    // Quarters are exact in a float at these sizes, so the results can be compared
                    // with ==: position 3 gives 3.25 for seed 1 and 3.5 for seed 2.
                    stats.*member = static_cast<float>(index) + 0.25f * static_cast<float>(seed);
                }
            },
            field.member);
    }
}

// True when the named field holds the same number or flag in both records.
bool SameField(const NewAnatolianStats& a, const NewAnatolianStats& b,
               const NewAnatolianStats::StatField& field) {
    return std::visit([&](auto member) { return a.*member == b.*member; }, field.member);
}

TEST(PreferenceKeysTest, EveryKeptFieldComesBackAndNoOtherFieldChanges) {
    NewAnatolianStats saved;
    FillDistinct(saved, 1);
    MemoryPreferenceStore store;
    PreferenceKeys::Save(saved, store);
    // Entries are counted by key, so two fields written under the same key would make this fall
    // short.
    EXPECT_EQ(store.Entries().size(), PreferenceKeys::Count);

    NewAnatolianStats loaded;
    FillDistinct(loaded, 2);
    // A copy of what `loaded` held before Load. Fields that are not kept must still match it
    // afterwards.
    NewAnatolianStats before;
    FillDistinct(before, 2);
    PreferenceKeys::Load(loaded, store);
    int keptFields = 0;
    for (const auto& field : NewAnatolianStats::Fields()) {
        // FillDistinct leaves text fields alone, so comparing them would prove nothing.
        if (std::holds_alternative<std::string NewAnatolianStats::*>(field.member)) continue;
        if (Kept(field)) {
            ++keptFields;
            EXPECT_TRUE(SameField(loaded, saved, field)) << field.name << " was not restored";
        } else {
            EXPECT_TRUE(SameField(loaded, before, field)) << field.name << " changed";
        }
    }
    // 168 keys: one for each kept field and a second one for four floats.
    EXPECT_EQ(keptFields, 164);
}

struct EncodingCase {
    const char* key;
    std::function<void(NewAnatolianStats&)> set;
    // An int for flags and whole numbers, a float for float fields.
    std::variant<int, float> stored;
};

// True is kept as 0 and false as 1; a few keys are spelled apart from their fields.
const EncodingCase encodingCases[] = {
    {"isAddicted", [](NewAnatolianStats& s) { s.isAddicted = true; }, 0},
    {"isAddicted", [](NewAnatolianStats& s) { s.isAddicted = false; }, 1},
    {"isTerrifiedPop_UpShown", [](NewAnatolianStats& s) { s.isTerrifiedPop_UpShown = true; }, 0},
    {"Knowledge", [](NewAnatolianStats& s) { s.knowdledge = true; }, 0},
    {"Knowledge3", [](NewAnatolianStats& s) { s.knowdledge3 = false; }, 1},
    {"infection", [](NewAnatolianStats& s) { s.infectionPossibility = 42; }, 42},
    {"money", [](NewAnatolianStats& s) { s.money = -250; }, -250},
    {"leftFoodStokDay", [](NewAnatolianStats& s) { s.leftFoodStokDay = 2.5f; }, 2.5f},
    {"leftFoodStok", [](NewAnatolianStats& s) { s.leftFoodStokDay = 2.5f; }, 2.5f},
    {"leftMoneyStok", [](NewAnatolianStats& s) { s.leftMoneyStokDay = -1.75f; }, -1.75f},
};

TEST(PreferenceKeysTest, StoresEachKindUnderItsKey) {
    for (const EncodingCase& c : encodingCases) {
        NewAnatolianStats stats;
        c.set(stats);
        MemoryPreferenceStore store;
        PreferenceKeys::Save(stats, store);
        // Stops here when the key is missing, since at() below would throw without naming the
        // case.
        ASSERT_TRUE(store.HasKey(c.key)) << c.key;
        EXPECT_EQ(store.Entries().at(c.key), MemoryPreferenceStore::Value(c.stored)) << c.key;
    }
}

// Only 0 means true; 7 and -1 show that the test is against zero, not against 1 or the sign.
TEST(PreferenceKeysTest, ReadsZeroAsTrueAndAnyOtherNumberAsFalse) {
    const std::pair<int, bool> readings[] = {{0, true}, {1, false}, {7, false}, {-1, false}};
    for (const auto& [stored, expected] : readings) {
        MemoryPreferenceStore store;
        store.SetInt("isDead", stored);
        NewAnatolianStats stats;
        PreferenceKeys::Load(stats, store);
        EXPECT_EQ(stats.isDead, expected) << stored;
    }
}

// Missing keys read as the store's defaults: 0, 0.0, and so true for every kept flag.
TEST(PreferenceKeysTest, AnEmptyStoreGivesZeroesAndTrueFlags) {
    NewAnatolianStats stats;
    // Starts from values that are not the defaults, so a zero can only come from Load. With seed 1
    // the flags at even positions begin as false and have to turn true.
    FillDistinct(stats, 1);
    PreferenceKeys::Load(stats, MemoryPreferenceStore());
    for (const auto& field : NewAnatolianStats::Fields()) {
        if (!Kept(field)) continue;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(stats.*member)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    EXPECT_TRUE(stats.*member) << field.name;
                } else if constexpr (!std::is_same_v<Value, std::string>) {
                    // Value{} is 0 or 0.0f, according to the field. Text fields fall through both
                    // branches unchecked.
                    EXPECT_EQ(stats.*member, Value{}) << field.name;
                }
            },
            field.member);
    }
}

// The four floats with two keys end with what their second key holds.
TEST(PreferenceKeysTest, TheSecondKeyOfAFloatDecides) {
    MemoryPreferenceStore store;
    store.SetFloat("leftWaterStokDay", 3.5f);
    store.SetFloat("leftFoodStokDay", 3.5f);
    store.SetFloat("leftFoodStok", 1.25f);
    NewAnatolianStats stats;
    PreferenceKeys::Load(stats, store);
    // The second key is missing, so its default of 0 replaces the 3.5 read from the first. The
    // food value has both keys, and 1.25 replaces 3.5.
    EXPECT_EQ(stats.leftWaterStokDay, 0.0f);
    EXPECT_EQ(stats.leftFoodStokDay, 1.25f);
}

} // namespace
} // namespace tevik
