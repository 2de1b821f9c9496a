/*
 * Checks the character's record as data: its starting values, its field list, its dump and how a
 * scene can override it. The first group works on the shipped character, while the last test opens
 * a tiny scene of its own. Field names serve as the keys of both the dump and the scene file, so
 * renaming one changes both.
 */
#include "CharacterFixture.h"

#include <set>

namespace tevik::test {
namespace {

using CharacterRecordTest = CharacterFixture;

TEST_F(CharacterRecordTest, FreshRecordAgreesWithItsDerivedTotals) {
    // No step has run yet, so the starting totals themselves must match their parts. Lung health
    // is not part of the biologic sum.
    EXPECT_EQ(stats->biologicHealth,
              stats->heartHealth + stats->liverHealth + stats->stomachHealth + stats->kidneyHealth);
    EXPECT_EQ(stats->mentalHealth,
              stats->dopamin + stats->serotonin + stats->endorfin - stats->anxiety);
}

TEST_F(CharacterRecordTest, FieldNamesAreUniqueAndCoverThePersistedKeys) {
    std::set<std::string> names;
    for (const auto& field : NewAnatolianStats::Fields())
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
    // A sample across every group the save keys reach, odd spellings included.
    for (const char* name :
         {"foodStokMax", "MasknGloves", "leftCigaretteStokDay", "lungHealthMax", "isRecovered",
          "knowdledge3", "playinGamesCount", "hadInternetNews", "firstSymptomsPop_UpShown",
          "isTerrifiedPop_UpShown", "borderlineActivated", "succeed"})
        EXPECT_TRUE(names.contains(name)) << name;
}

TEST_F(CharacterRecordTest, DumpGivesTheWholeRecordOrOneField) {
    // A value other than the starting 65 shows that the dump reads the live record.
    stats->energy = 17;
    const nlohmann::json record = dumps.Dump(*runtime, "character", "");
    EXPECT_EQ(record.size(), NewAnatolianStats::Fields().size());
    EXPECT_EQ(record.at("energy"), 17);
    EXPECT_EQ(record.at("infoPopUp"), "Info Pop Up");
    // Naming a field returns its bare value instead of an object with one entry.
    EXPECT_EQ(dumps.Dump(*runtime, "character", "readingCount"), 1);
    EXPECT_EQ(dumps.Dump(*runtime, "character", "isGlovesNMaskOn"), false);
    EXPECT_THROW(dumps.Dump(*runtime, "character", "nosuchfield"), std::invalid_argument);
}

TEST_F(CharacterRecordTest, ResetOnlyWritesItsLine) {
    const auto changed = ChangesOf([&] { stats->Reset(); });
    EXPECT_TRUE(changed.empty()) << changed.dump();
    EXPECT_EQ(services.log.Lines().back(), "reset");
}

using CharacterSceneTest = GameScreenFixture;

TEST_F(CharacterSceneTest, SceneMayGiveAnyFieldAStartingValue) {
    Open(R"({"objects": [{"name": "C", "components": [{"type": "NewAnatolianStats", "money": 12, "isSmoking": true,
            "leftFoodStokDay": 2.5, "fail": "Nope"}]}]})");
    EXPECT_EQ(stats->money, 12);
    EXPECT_TRUE(stats->isSmoking);
    EXPECT_FLOAT_EQ(stats->leftFoodStokDay, 2.5f);
    EXPECT_EQ(stats->fail, "Nope");
    // A field the scene leaves out keeps its built-in starting value.
    EXPECT_EQ(stats->energy, 65);
}

} // namespace
} // namespace tevik::test
