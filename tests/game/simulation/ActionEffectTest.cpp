/*
 * Runs single actions of a character record from tables of cases and checks everything each one
 * leaves behind: the changed fields, the random draws used and the pop-up opened. A case first
 * adjusts the fresh record, then queues its draws, and only then is the action called, so the
 * reported changes are the action's own. One test body serves all the tables, which are grouped by
 * kind of action. Many cases come in pairs on either side of a limit, such as 1 and 2 energy, so
 * that a shifted comparison shows up as a failure.
 */
#include <algorithm>
#include <vector>

#include "CharacterFixture.h"

namespace tevik::test {
namespace {

using S = NewAnatolianStats;
using T = TextManager;
using nlohmann::json;

// One completion of an action on a fresh record (energy 65, dopamin 50, serotonin 60, endorfin
// 80, anxiety 40, melatonin 4, hunger 22, the activity counters at 1, money 3045): every field it
// changes with its new value, and the one pop-up it opens with the marks that pop-up shows.
struct EffectCase {
    // Shown when the case fails, through PrintTo. The tables give no name generator, so GoogleTest
    // numbers the cases and this text is what tells them apart.
    const char* name;
    // Sets up the record before the action runs; nullptr leaves the fresh record as it is. Several
    // fields are set in one lambda with commas or chained assignments, as in s.energy = 10,
    // s.melatonin = 64. What it writes is not part of the expected changes unless the action
    // changes the same field again.
    std::function<void(S&)> prepare;
    // Pointer to the member function under test. It takes no arguments and returns nothing, so the
    // outcome can be read only from the record, the draws and the pop-up.
    void (S::*action)();
    // Integers handed to the random source, in the order the action asks for them. The order
    // differs between actions: a food trip without a mask takes wording, exposure, infection, as
    // in {W, 699, 777}, while a gloves trip takes its exposure first, as in {350, W, 777}. A value
    // in the wrong place would feed the wrong step. An empty list suits actions whose only draw is
    // the wording, since any wording is accepted.
    std::vector<int> draws;
    // New values, not differences. For the first water order, 3400 water at 528 a day is 6 whole
    // days, and the target of 13 leaves 7 to buy: 7 * 528 = 3696 water for 7 * 5 = 35 money, so
    // waterStok becomes 7096 and money 3045 - 35 = 3010. A case that changes nothing must say
    // json::object(), because {} would make a null value, which does not equal an empty object.
    json changes;
    // The wordings of the expected result; nullptr when the action opens no pop-up.
    T::Texts T::*message;
    // Signs in the order energy, physical health, mental health, knowledge; zero means no mark.
    // They are stated by the case and not worked out from the changes. Smoking has {0, -1, 1, 0}:
    // the organ values fall from 200 to 198 and serotonin rises from 60 to 65, while energy is
    // untouched. {} expects a pop-up without marks, and is not read when message is null.
    ActionSigns marks;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// EffectCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const EffectCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds only the parameter; the testing::Test base that TEST_P needs comes in
// through CharacterFixture. GoogleTest builds a new fixture object for each case, so a case must
// do its whole setup in prepare and draws and cannot build on the one before it.
class ActionEffectTest : public CharacterFixture, public testing::WithParamInterface<EffectCase> {
protected:
    // The marks a pop-up shows for the signs: each non-zero value's picture, in order.
    json MarksFor(ActionSigns signs) const {
        // Starts as an explicit array because a default json is null. With all signs at zero the
        // result is then [], which can equal an empty list of marks.
        json marks = json::array();
        // The order of this table is the order the pop-up must use, since the lists are later
        // compared element by element. Pointers to the pictures are kept, so no string is copied
        // until a mark is added.
        const std::pair<int, const std::string*> values[] = {{signs.energy, &texts->EnergySprite},
                                                             {signs.physicalHealth, &texts->BiologicalHealthSprite},
                                                             {signs.mentalHealth, &texts->MentalHealthSprite},
                                                             {signs.knowledge, &texts->KnowledgeSprite}};
        // Zero signs are skipped, so {-1, 0, 1, 0} gives two entries: the energy picture with sign
        // -1, then the mental health picture with sign 1. The inner braces are two pairs that each
        // begin with a string, which the json library turns into an object with the keys picture
        // and sign.
        for (const auto& [sign, picture] : values)
            if (sign != 0) marks.push_back({{"picture", *picture}, {"sign", sign}});
        return marks;
    }
};

// Checks the record and the draws first, then the pop-up. The first two checks are EXPECTs, so one
// run can report a wrong field and a wrong pop-up together.
TEST_P(ActionEffectTest, ChangesExactlyTheseFieldsAndReportsTheResult) {
    const EffectCase& c = GetParam();
    // Must come before ChangesOf, which would otherwise count the setup as the action's work. In
    // "movies at 2 energy" the 2 is set here, and only the drop to 0 is expected as a change. The
    // test also skips empty functions, as calling an empty std::function throws.
    if (c.prepare) c.prepare(*stats);
    // Queued before the action runs, because the action draws while it is being called.
    for (int draw : c.draws) services.random.QueueInt(draw);

    // Equality works in both directions: a field that changes without being listed fails the case
    // just as a listed one with another value does. A field that ends on its starting value does
    // not count as changed and must be left out. Numbers compare by value, so 6.0 in a table marks
    // a fractional field but would also match 6.
    EXPECT_EQ(ChangesOf([&] { (stats->*c.action)(); }), c.changes);
    // A value left in the queue means the action took a path with fewer draws than the case
    // expects, for example one that skipped the infection draw. The changed fields alone might not
    // show that.
    EXPECT_EQ(services.random.Pending(), 0u) << "a scripted draw was not made";

    const json popUps = PopUps();
    // A null message is itself an expectation: the action must open nothing at all.
    if (!c.message) {
        EXPECT_TRUE(popUps.empty()) << popUps.dump();
        // Needed because applying the null member pointer to texts further down would be undefined
        // behaviour.
        return;
    }
    // ASSERT ends the test here when the count is wrong. The lines below read popUps[0], and
    // indexing a const json array past its end is undefined.
    ASSERT_EQ(popUps.size(), 1u) << popUps.dump();
    // Picks this case's list of wordings out of the loaded texts through the member pointer; a
    // reference avoids copying the list.
    const auto& wordings = texts->*c.message;
    // Any wording from the list will do, so a case need not script which one is drawn. The check
    // still tells results apart, as success, failure and addiction are given separate lists.
    // get<std::string>() throws if the text is not a string, which GoogleTest reports as a
    // failure.
    EXPECT_NE(std::find(wordings.begin(), wordings.end(), popUps[0]["text"].get<std::string>()), wordings.end())
        << popUps[0]["text"];
    // Compares pictures, signs and their order in one step; an extra or missing mark fails as
    // well.
    EXPECT_EQ(popUps[0]["values"], MarksFor(c.marks));
}

// Takes the place of the wording draw when an action draws again after its pop-up has opened. In
// {W, 777} the pop-up uses W and 777 reaches the infection step; without W the pop-up would use up
// 777 and leave nothing queued for that step. Actions that make their own draw before the pop-up
// and none after it do without W: web news queues {3} and a present queues {199}. The 777 lies
// above the highest exposure it is paired with, 700, so those cases do not infect.
constexpr int W = CharacterFixture::kFirstWording;

// Failures change nothing: the flag they raise is cleared before the action returns.
INSTANTIATE_TEST_SUITE_P(
    Pastimes, ActionEffectTest,
    testing::Values(
        EffectCase{"movies fail below 2 energy", [](S& s) { s.energy = 1; }, &S::watchingMovies, {}, json::object(),
                   &T::watchingMoviesFailPopUpEn, {}},
        EffectCase{"movies at 2 energy", [](S& s) { s.energy = 2; }, &S::watchingMovies, {},
                   {{"energy", 0}, {"hadMovies", 1}, {"serotonin", 64}, {"dopamin", 57}, {"moviesCount", 6}},
                   &T::watchingMoviesSucceedPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"movies while addicted", [](S& s) { s.moviesAddiction = true; }, &S::watchingMovies, {},
                   {{"energy", 63}, {"hadMovies", 1}, {"serotonin", 61}, {"moviesCount", 6}},
                   &T::watchingMoviesAddictionPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"a failure left by an earlier action", [](S& s) { s.isFailed = true; }, &S::watchingMovies, {},
                   {{"isFailed", false}}, &T::watchingMoviesFailPopUpEn, {}},
        EffectCase{"series at the second level of addiction",
                   [](S& s) { s.moviesAddiction = s.moviesAddiction2 = true; }, &S::watchingSeries, {},
                   {{"energy", 63}, {"hadSeries", 1}, {"anxiety", 41}, {"moviesCount", 6}},
                   &T::watchingSeriesAddictionPopUpEn, {-1, 0, -1, 0}},
        EffectCase{"series", nullptr, &S::watchingSeries, {},
                   {{"energy", 63}, {"hadSeries", 1}, {"serotonin", 64}, {"dopamin", 57}, {"moviesCount", 6}},
                   &T::watchingSeriesSucceedPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"social media feeds the watching count", nullptr, &S::SocialMedia, {},
                   {{"energy", 63}, {"hadSocialMedia", 1}, {"serotonin", 64}, {"dopamin", 57}, {"moviesCount", 6}},
                   &T::socialMediaSucceedPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"social media while addicted to watching", [](S& s) { s.moviesAddiction = true; },
                   &S::SocialMedia, {}, {{"energy", 63}, {"hadSocialMedia", 1}, {"serotonin", 61}, {"moviesCount", 6}},
                   &T::socialMediaAddictionPopUpEn, {-1, 0, -1, 0}},
        EffectCase{"killing time", nullptr, &S::killingTime, {},
                   {{"energy", 64}, {"killingTimeCount", 2}, {"endorfin", 79}}, &T::killingTimeSucceedPopUpEn,
                   {-1, 0, -1, 0}},
        EffectCase{"killing time fails below 2 energy", [](S& s) { s.energy = 1; }, &S::killingTime, {},
                   json::object(), &T::killingTimeFailPopUpEn, {}},
        EffectCase{"games fail below 3 energy", [](S& s) { s.energy = 2; }, &S::playinGames, {}, json::object(),
                   &T::playingGamesFailPopUpEn, {}},
        EffectCase{"games at 3 energy", [](S& s) { s.energy = 3; }, &S::playinGames, {},
                   {{"energy", 0}, {"playinGamesCount", 6}, {"dopamin", 54}, {"hadPlay", 1}, {"endorfin", 85},
                    {"serotonin", 63}},
                   &T::playingGamesSucceedPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"games at both levels of addiction",
                   [](S& s) { s.playingAddiction = s.playingAddiction2 = true; }, &S::playinGames, {},
                   {{"energy", 62}, {"playinGamesCount", 6}, {"dopamin", 54}, {"hadPlay", 1}, {"anxiety", 41}},
                   &T::playingGamesAddictionPopUpEn, {-1, 0, -1, 0}},
        EffectCase{"reading fails from melatonin 61", [](S& s) { s.melatonin = 61; }, &S::readingBooks, {},
                   json::object(), &T::readingBooksFailPopUpEn, {}},
        EffectCase{"reading at melatonin 60", [](S& s) { s.melatonin = 60; }, &S::readingBooks, {},
                   {{"energy", 62}, {"melatonin", 63}, {"hadRead", 1}, {"knowledgeResearch", 1}, {"researchCount", 2},
                    {"dopamin", 57}, {"serotonin", 61}, {"endorfin", 83}},
                   &T::readingBooksSucceedPopUpEn, {-1, 0, 1, 1}},
        EffectCase{"reading at both levels of addiction",
                   [](S& s) { s.readingAddiction = s.readingAddiction2 = true; }, &S::readingBooks, {},
                   {{"energy", 62}, {"melatonin", 7}, {"hadRead", 1}, {"knowledgeResearch", 1}, {"researchCount", 2},
                    {"anxiety", 41}},
                   &T::readingBooksAddictionPopUpEn, {-1, 0, -1, 1}},
        EffectCase{"sport may take energy below zero", [](S& s) { s.energy = 5, s.melatonin = 50; }, &S::spor, {},
                   {{"energy", -5}, {"hunger", 27}, {"heartHealth", 204}, {"kidneyHealth", 204},
                    {"liverHealth", 204}, {"lungHealth", 204}, {"stomachHealth", 204}, {"dopamin", 55},
                    {"hadSport", 1}},
                   &T::sportSucceedPopUpEn, {-1, 1, 1, 0}},
        EffectCase{"sport refused when drained and past 63.36 melatonin",
                   [](S& s) { s.energy = 10, s.melatonin = 64; }, &S::spor, {}, json::object(), &T::sportFailPopUpEn,
                   {}},
        EffectCase{"sport at melatonin 63 when drained", [](S& s) { s.energy = 10, s.melatonin = 63; }, &S::spor, {},
                   {{"energy", 0}, {"hunger", 27}, {"heartHealth", 204}, {"kidneyHealth", 204},
                    {"liverHealth", 204}, {"lungHealth", 204}, {"stomachHealth", 204}, {"dopamin", 55},
                    {"hadSport", 1}},
                   &T::sportSucceedPopUpEn, {-1, 1, 1, 0}},
        EffectCase{"music", nullptr, &S::music, {},
                   {{"anxiety", 39}, {"energy", 64}, {"endorfin", 81}, {"dopamin", 51}, {"hadMusic", 1}},
                   &T::musicSucceedPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"music while addicted gives 10 endorphin",
                   [](S& s) { s.musicAddiction = true, s.endorfin = 40; }, &S::music, {},
                   {{"anxiety", 39}, {"energy", 64}, {"endorfin", 50}, {"dopamin", 51}, {"hadMusic", 1}},
                   &T::musicAddictionPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"music at the second level", [](S& s) { s.musicAddiction2 = true; }, &S::music, {},
                   {{"anxiety", 39}, {"energy", 64}, {"endorfin", 81}, {"dopamin", 56}, {"serotonin", 63},
                    {"hadMusic", 1}},
                   &T::musicSucceedPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"music needs no energy and ignores a failure left",
                   [](S& s) { s.energy = 0, s.isFailed = true; }, &S::music, {},
                   {{"anxiety", 39}, {"energy", -1}, {"endorfin", 81}, {"dopamin", 51}, {"hadMusic", 1}},
                   &T::musicSucceedPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"anatolian rock", nullptr, &S::musicPlus, {},
                   {{"musicCount", 6}, {"endorfin", 90}, {"anxiety", 33}, {"dopamin", 65}, {"hadMusic", 1}},
                   &T::musicplusSucceedPopUpEn, {0, 0, 1, 0}},
        EffectCase{"chat", nullptr, &S::chat, {},
                   {{"energy", 64}, {"chattingCount", 6}, {"hadChat", 1}, {"dopamin", 51}, {"serotonin", 63},
                    {"anxiety", 39}, {"endorfin", 87}},
                   &T::chatSucceedPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"chat at the first level of addiction", [](S& s) { s.chattingAddiction = true; }, &S::chat, {},
                   {{"energy", 64}, {"chattingCount", 6}, {"hadChat", 1}, {"dopamin", 51}, {"endorfin", 87},
                    {"anxiety", 41}},
                   &T::chatAddictionPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"chat at both levels of addiction",
                   [](S& s) { s.chattingAddiction = s.chattingAddiction2 = true; }, &S::chat, {},
                   {{"energy", 64}, {"chattingCount", 6}, {"hadChat", 1}, {"dopamin", 51}, {"anxiety", 41}},
                   &T::chatAddictionPopUpEn, {-1, 0, 1, 0}}));

// Web news is the one action here that turns on a draw: 3 lifts endorfin from 80 to 85 and dopamin
// from 50 to 55, while 4 lifts anxiety from 40 to 45. Both cost 6 energy and count as research. It
// also sets hadInternetNews when it fails, whereas failed television and social media news change
// nothing. Addiction removes gains in steps: the first level of television addiction drops the 7
// dopamin, and the second also replaces the point of endorfin with a point of anxiety.
INSTANTIATE_TEST_SUITE_P(
    News, ActionEffectTest,
    testing::Values(
        EffectCase{"web news fail below 6 energy but count", [](S& s) { s.energy = 5; }, &S::researchWeb, {},
                   {{"hadInternetNews", 1}}, &T::webNewsFailPopUpEn, {}},
        EffectCase{"web news with a good draw", [](S& s) { s.energy = 6; }, &S::researchWeb, {3},
                   {{"energy", 0}, {"researchCount", 2}, {"endorfin", 85}, {"dopamin", 55}, {"knowledgeResearch", 1},
                    {"melatonin", 5}, {"hadInternetNews", 1}},
                   &T::webNewsSucceedPopUpEn, {0, 0, 1, 1}},
        EffectCase{"web news with a bad draw", nullptr, &S::researchWeb, {4},
                   {{"energy", 59}, {"researchCount", 2}, {"anxiety", 45}, {"knowledgeResearch", 1},
                    {"melatonin", 5}, {"hadInternetNews", 1}},
                   &T::webNewsResearchFailPopUpEn, {0, 0, -1, 1}},
        EffectCase{"television news", nullptr, &S::researchTelevision, {},
                   {{"energy", 63}, {"dopamin", 57}, {"endorfin", 81}, {"televisionCount", 6},
                    {"knowledgeTelevision", 1}, {"hadTelevisionNews", 1}, {"researchCount", 2}},
                   &T::webTvSucceedPopUpEn, {-1, 0, 1, 1}},
        EffectCase{"television news while addicted", [](S& s) { s.televisionAddiction = true; },
                   &S::researchTelevision, {},
                   {{"energy", 63}, {"endorfin", 81}, {"televisionCount", 6}, {"knowledgeTelevision", 1},
                    {"hadTelevisionNews", 1}, {"researchCount", 2}},
                   &T::webTvAddictionPopUpEn, {-1, 0, 0, 1}},
        EffectCase{"television news at both levels",
                   [](S& s) { s.televisionAddiction = s.televisionAddiction2 = true; }, &S::researchTelevision, {},
                   {{"energy", 63}, {"anxiety", 41}, {"televisionCount", 6}, {"knowledgeTelevision", 1},
                    {"hadTelevisionNews", 1}, {"researchCount", 2}},
                   &T::webTvAddictionPopUpEn, {-1, 0, 0, 1}},
        EffectCase{"television news fail below 2 energy", [](S& s) { s.energy = 1; }, &S::researchTelevision, {},
                   json::object(), &T::webTvFailPopUpEn, {}},
        EffectCase{"social media news", nullptr, &S::researchSocialMedia, {},
                   {{"energy", 63}, {"anxiety", 41}, {"socialMediaCount", 2}, {"knowledgeSocialMedia", 1},
                    {"hadSocialMediaNews", 1}, {"researchCount", 2}, {"dopamin", 54}},
                   &T::webSocialMediaSucceedPopUpEn, {-1, 0, 1, 1}},
        EffectCase{"social media news at both levels",
                   [](S& s) { s.socialMediaAddiction = s.socialMediaAddiction2 = true; }, &S::researchSocialMedia,
                   {},
                   {{"energy", 63}, {"anxiety", 46}, {"socialMediaCount", 2}, {"knowledgeSocialMedia", 1},
                    {"hadSocialMediaNews", 1}, {"researchCount", 2}},
                   &T::webSocialMediaAddictionPopUpEn, {-1, 0, -1, 1}},
        EffectCase{"social media news fail below 2 energy", [](S& s) { s.energy = 1; }, &S::researchSocialMedia, {},
                   json::object(), &T::webSocialMediaFailPopUpEn, {}}));

// The limits differ in kind. Cooking uses 60 raw food and works from exactly 60, but eating needs
// more than the 60 it uses, so 60 cooked fails and 61 leaves 1. Sleep gives 10 energy below 30 and
// 6 from there on: 29 becomes 39, 30 becomes 36. A sleepy character loses 4 melatonin instead of
// 3, 40 to 36, and the extra point goes even when the sleep fails, 1 to 0. Smoking needs more than
// 10 energy but spends none, so energy is not among its changes.
INSTANTIATE_TEST_SUITE_P(
    SelfCare, ActionEffectTest,
    testing::Values(
        EffectCase{"cooking", nullptr, &S::cooking, {},
                   {{"energy", 59}, {"foodStok", 940}, {"cookedFoodStok", 140}, {"hadCook", 1}},
                   &T::cookingFoodSucceedPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"cooking needs 60 raw food", [](S& s) { s.foodStok = 59; }, &S::cooking, {}, json::object(),
                   &T::cookingFoodFailPopUpEn, {}},
        EffectCase{"cooking the last 60", [](S& s) { s.foodStok = 60; }, &S::cooking, {},
                   {{"energy", 59}, {"foodStok", 0}, {"cookedFoodStok", 140}, {"hadCook", 1}},
                   &T::cookingFoodSucceedPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"cooking fails below 6 energy", [](S& s) { s.energy = 5; }, &S::cooking, {}, json::object(),
                   &T::cookingFoodFailPopUpEn, {}},
        EffectCase{"eating needs more than 60 cooked", [](S& s) { s.cookedFoodStok = 60; }, &S::eatingFood, {},
                   json::object(), &T::eatingFoodFailPopUpEn, {}},
        EffectCase{"eating from 61", [](S& s) { s.cookedFoodStok = 61; }, &S::eatingFood, {},
                   {{"cookedFoodStok", 1}, {"serotonin", 63}, {"energy", 115}, {"hunger", 1}},
                   &T::eatingFoodSucceedPopUpEn, {1, 0, 1, 0}},
        EffectCase{"eating ignores a failure left", [](S& s) { s.isFailed = true; }, &S::eatingFood, {},
                   {{"cookedFoodStok", 20}, {"serotonin", 63}, {"energy", 115}, {"hunger", 1}, {"isFailed", false}},
                   &T::eatingFoodSucceedPopUpEn, {1, 0, 1, 0}},
        EffectCase{"ordering fails below 2 energy", [](S& s) { s.energy = 1; }, &S::orderingFood, {},
                   json::object(), &T::orderinFoodFailPopUpEn, {}},
        EffectCase{"ordering costs no money", [](S& s) { s.energy = 2; }, &S::orderingFood, {},
                   {{"energy", 0}, {"cookedFoodStok", 140}, {"hadOrderFood", 1}}, &T::orderinFoodSucceedPopUpEn,
                   {-1, 0, 0, 0}},
        EffectCase{"sleep below a quarter of the energy", [](S& s) { s.energy = 29, s.melatonin = 10; },
                   &S::sleeping, {}, {{"melatonin", 7}, {"sleepingCount", 5}, {"hadSleep", 1}, {"energy", 39}},
                   &T::sleepSucceedPopUpEn, {1, 0, 0, 0}},
        EffectCase{"sleep from a quarter", [](S& s) { s.energy = 30, s.melatonin = 10; }, &S::sleeping, {},
                   {{"melatonin", 7}, {"sleepingCount", 5}, {"hadSleep", 1}, {"energy", 36}},
                   &T::sleepSucceedPopUpEn, {1, 0, 0, 0}},
        EffectCase{"sleep fails at melatonin 1", [](S& s) { s.melatonin = 1; }, &S::sleeping, {}, json::object(),
                   &T::sleepFailPopUpEn, {}},
        EffectCase{"sleep with insomnia counts in full", [](S& s) { s.isInsomnia = true; }, &S::sleeping, {},
                   {{"melatonin", 1}, {"sleepingCount", 5}, {"hadSleep", 1}, {"energy", 71}},
                   &T::sleepInsomniaPopUpEn, {1, 0, 0, 0}},
        EffectCase{"a sleepy character sinks deeper", [](S& s) { s.isSleepy = true, s.melatonin = 40; },
                   &S::sleeping, {}, {{"melatonin", 36}, {"sleepingCount", 5}, {"hadSleep", 1}, {"energy", 71}},
                   &T::sleepSucceedPopUpEn, {1, 0, 0, 0}},
        EffectCase{"even when the sleep fails", [](S& s) { s.isSleepy = true, s.melatonin = 1; }, &S::sleeping, {},
                   {{"melatonin", 0}}, &T::sleepFailPopUpEn, {}},
        EffectCase{"smoking fails at 10 energy", [](S& s) { s.energy = 10; }, &S::smoking, {}, json::object(),
                   &T::smokingFailPopUpEn, {}},
        EffectCase{"smoking at 11 energy", [](S& s) { s.energy = 11; }, &S::smoking, {},
                   {{"nicotineNeed", 1}, {"heartHealth", 198}, {"lungHealth", 198}, {"stomachHealth", 198},
                    {"cigaretteStok", 299}, {"serotonin", 65}, {"cigaretteCount", 2}, {"anxiety", 39},
                    {"hadCigarette", 1}},
                   &T::smokingSucceedPopUpEn, {0, -1, 1, 0}},
        EffectCase{"smoking without cigarettes ends recovery",
                   [](S& s) { s.cigaretteStok = 0, s.isRecoveringFromSmoking = true; }, &S::smoking, {},
                   {{"nicotineNeed", 1}, {"heartHealth", 198}, {"lungHealth", 198}, {"stomachHealth", 198},
                    {"cigaretteStok", -1}, {"serotonin", 65}, {"cigaretteCount", 2}, {"anxiety", 39},
                    {"hadCigarette", 1}, {"isRecoveringFromSmoking", false}},
                   &T::smokingSucceedPopUpEn, {0, -1, 1, 0}}));

// Online orders and outings make their draws after the pop-up has drawn its wording.
INSTANTIATE_TEST_SUITE_P(
    Orders, ActionEffectTest,
    testing::Values(
        EffectCase{"first water order buys 7 days", nullptr, &S::onlineWaterShopping, {W, 777},
                   {{"leftWaterStokDay", 6.0}, {"waterStokRefillDay", 7}, {"waterStokBought", 3696},
                    {"waterToBuy", 35}, {"waterStok", 7096}, {"money", 3010}, {"virusPossibility", 2},
                    {"infectionPossibility", 777}},
                   &T::onlineWaterSucceedPopUpEn, {}},
        EffectCase{"first food order buys 12 days", nullptr, &S::onlineFoodShopping, {W, 777},
                   {{"leftFoodStokDay", 8.0}, {"foodStokRefillDay", 12}, {"foodStokBought", 1440}, {"foodToBuy", 360},
                    {"foodStok", 2440}, {"money", 2685}, {"virusPossibility", 2}, {"infectionPossibility", 777}},
                   &T::onlineFoodSucceedPopUpEn, {}},
        EffectCase{"an order below 5 energy fails whatever the money", [](S& s) { s.energy = 4; },
                   &S::onlineWaterShopping, {W, 777},
                   {{"leftWaterStokDay", 6.0}, {"waterStokRefillDay", 7}, {"waterStokBought", 3696},
                    {"waterToBuy", 35}, {"waterStokPayableDay", 7}, {"virusPossibility", 2},
                    {"infectionPossibility", 777}},
                   &T::onlineWaterFailPopUpEn, {}},
        EffectCase{"an order at 10 energy with the money", [](S& s) { s.energy = 10; }, &S::onlineWaterShopping,
                   {W, 777},
                   {{"leftWaterStokDay", 6.0}, {"waterStokRefillDay", 7}, {"waterStokBought", 3696},
                    {"waterToBuy", 35}, {"waterStok", 7096}, {"money", 3010}, {"virusPossibility", 2},
                    {"infectionPossibility", 777}},
                   &T::onlineWaterSucceedPopUpEn, {}},
        EffectCase{"an order at 10 energy without the money", [](S& s) { s.energy = 10, s.money = 3; },
                   &S::onlineWaterShopping, {W, 777},
                   {{"leftWaterStokDay", 6.0}, {"waterStokRefillDay", 7}, {"virusPossibility", 2},
                    {"infectionPossibility", 777}},
                   &T::onlineWaterFailPopUpEn, {}},
        EffectCase{"a cut to nothing still reports the cut", [](S& s) { s.energy = 40, s.money = 3; },
                   &S::onlineWaterShopping, {W, 777},
                   {{"leftWaterStokDay", 6.0}, {"waterStokRefillDay", 7}, {"virusPossibility", 2},
                    {"infectionPossibility", 777}},
                   &T::onlineWaterFulfillPopUpEn, {}},
        EffectCase{"a cut food order", [](S& s) { s.energy = 40, s.foodStok = 0, s.money = 100; },
                   &S::onlineFoodShopping, {W, 777},
                   {{"foodStokRefillDay", 20}, {"foodStokBought", 360}, {"foodToBuy", 90}, {"foodStokPayableDay", 3},
                    {"foodStok", 360}, {"money", 10}, {"virusPossibility", 2}, {"infectionPossibility", 777}},
                   &T::onlineFoodFulfillPopUpEn, {}},
        EffectCase{"a stock at its target buys nothing", [](S& s) { s.waterStok = 13 * 528; },
                   &S::onlineWaterShopping, {W, 777},
                   {{"leftWaterStokDay", 13.0}, {"virusPossibility", 2}, {"infectionPossibility", 777}},
                   &T::onlineWaterSucceedPopUpEn, {}},
        EffectCase{"a stock above its target sells nothing back", [](S& s) { s.waterStokMaxDay = 5; },
                   &S::onlineWaterShopping, {W, 777},
                   {{"leftWaterStokDay", 6.0}, {"virusPossibility", 2}, {"infectionPossibility", 777}},
                   &T::onlineWaterSucceedPopUpEn, {}},
        EffectCase{"a cut never grows the order", [](S& s) { s.isFailedToFulfillStok = true, s.foodStok = 0; },
                   &S::onlineFoodShopping, {W, 777},
                   {{"foodStokRefillDay", 20}, {"foodStokBought", 2400}, {"foodToBuy", 600}, {"foodStokPayableDay", 20},
                    {"foodStok", 2400}, {"money", 2445}, {"isFailedToFulfillStok", false}, {"virusPossibility", 2},
                    {"infectionPossibility", 777}},
                   &T::onlineFoodFulfillPopUpEn, {}},
        EffectCase{"debt pays for nothing", [](S& s) { s.money = -60, s.foodStok = 0; }, &S::onlineFoodShopping,
                   {W, 777}, {{"foodStokRefillDay", 20}, {"virusPossibility", 2}, {"infectionPossibility", 777}},
                   &T::onlineFoodFailPopUpEn, {}},
        EffectCase{"an order's draw below the exposure infects", [](S& s) { s.virusPossibility = 800; },
                   &S::onlineWaterShopping, {W, 800},
                   {{"leftWaterStokDay", 6.0}, {"waterStokRefillDay", 7}, {"waterStokBought", 3696},
                    {"waterToBuy", 35}, {"waterStok", 7096}, {"money", 3010}, {"virusPossibility", 801},
                    {"infectionPossibility", 800}, {"isInfected", true}},
                   &T::onlineWaterSucceedPopUpEn, {}},
        EffectCase{"gloves by post", nullptr, &S::onlineGlovesNMask, {W, 9999999},
                   {{"money", 2945}, {"MasknGloves", 2}, {"virusPossibility", 2}, {"infectionPossibility", 9999999}},
                   &T::onlineGlovesSucceedPopUpEn, {}},
        EffectCase{"gloves by post fail below 4 energy", [](S& s) { s.energy = 3; }, &S::onlineGlovesNMask, {W, 5},
                   {{"virusPossibility", 2}, {"infectionPossibility", 5}}, &T::onlineGlovesFailPopUpEn, {}},
        EffectCase{"gloves by post fail below 100 money", [](S& s) { s.money = 99; }, &S::onlineGlovesNMask, {W, 5},
                   {{"virusPossibility", 2}, {"infectionPossibility", 5}}, &T::onlineGlovesFailPopUpEn, {}},
        EffectCase{"a present may leave debt", [](S& s) { s.money = 100; }, &S::onlineShopping, {199},
                   {{"energy", 61}, {"money", -99}, {"dopamin", 80}, {"endorfin", 95}},
                   &T::onlineShoppingSucceedPopUpEn, {-1, 0, 1, 0}},
        EffectCase{"a present fails below 4 energy", [](S& s) { s.energy = 3; }, &S::onlineShopping, {},
                   json::object(), &T::onlineShoppingFailPopUpEn, {}}));

// Each outing costs 30 energy, even when it fails. For food, 1000 at 120 a day is 8 whole days, so
// a target of 20 asks for 12: 1440 food for 12 * 30 = 360 money. With 100 money and no food the
// order is cut to 3 days, 360 food for 90. Shopping without a mask adds a draw to the exposure, 1
// + 699 = 700; with one it adds 1 and draws nothing. A gloves trip with the mask on uses one and
// buys one, so MasknGloves stays at 1 and is not listed.
INSTANTIATE_TEST_SUITE_P(
    Outings, ActionEffectTest,
    testing::Values(
        EffectCase{"food shopping without a mask", nullptr, &S::outFoodShopping, {W, 699, 777},
                   {{"hadGoneOut", 1}, {"leftFoodStokDay", 8.0}, {"foodStokRefillDay", 12}, {"foodStokBought", 1440},
                    {"foodToBuy", 360}, {"foodStok", 2440}, {"money", 2685}, {"energy", 35},
                    {"virusPossibility", 700}, {"infectionPossibility", 777}},
                   &T::outFoodShoppingSucceedPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"water shopping with the mask on", [](S& s) { s.isGlovesNMaskOn = true; }, &S::outWaterShopping,
                   {W, 777},
                   {{"hadGoneOut", 1}, {"leftWaterStokDay", 6.0}, {"waterStokRefillDay", 7}, {"waterStokBought", 3696},
                    {"waterToBuy", 35}, {"waterStok", 7096}, {"money", 3010}, {"energy", 35}, {"MasknGloves", 0},
                    {"hadMasknGloves", 1}, {"virusPossibility", 2}, {"infectionPossibility", 777}},
                   &T::outWaterShoppingSucceedPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"a trip without the money still costs", [](S& s) { s.energy = 50, s.money = 10; },
                   &S::outFoodShopping, {W, 1, 777},
                   {{"hadGoneOut", 1}, {"leftFoodStokDay", 8.0}, {"foodStokRefillDay", 12}, {"energy", 20},
                    {"virusPossibility", 2}, {"infectionPossibility", 777}},
                   &T::outFoodShoppingFailPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"a failed water trip", [](S& s) { s.energy = 50, s.money = 3; }, &S::outWaterShopping,
                   {W, 1, 777},
                   {{"hadGoneOut", 1}, {"leftWaterStokDay", 6.0}, {"waterStokRefillDay", 7}, {"energy", 20},
                    {"virusPossibility", 2}, {"infectionPossibility", 777}},
                   &T::outWaterShoppingFailPopUpEn, {}},
        EffectCase{"a trip below 30 energy fails whatever the money", [](S& s) { s.energy = 29; },
                   &S::outFoodShopping, {W, 1, 777},
                   {{"hadGoneOut", 1}, {"leftFoodStokDay", 8.0}, {"foodStokRefillDay", 12}, {"foodStokBought", 1440},
                    {"foodToBuy", 360}, {"foodStokPayableDay", 12}, {"energy", -1}, {"virusPossibility", 2},
                    {"infectionPossibility", 777}},
                   &T::outFoodShoppingFailPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"a cut trip needs 61 energy", [](S& s) { s.energy = 61, s.money = 100, s.foodStok = 0; },
                   &S::outFoodShopping, {W, 1, 777},
                   {{"hadGoneOut", 1}, {"foodStokRefillDay", 20}, {"foodStokBought", 360}, {"foodToBuy", 90},
                    {"foodStokPayableDay", 3}, {"foodStok", 360}, {"money", 10}, {"energy", 31},
                    {"virusPossibility", 2}, {"infectionPossibility", 777}},
                   &T::outFoodShoppingFulfillPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"and fails at 60", [](S& s) { s.energy = 60, s.money = 100, s.foodStok = 0; },
                   &S::outFoodShopping, {W, 1, 777},
                   {{"hadGoneOut", 1}, {"foodStokRefillDay", 20}, {"foodStokBought", 360}, {"foodToBuy", 90},
                    {"foodStokPayableDay", 3}, {"energy", 30}, {"virusPossibility", 2},
                    {"infectionPossibility", 777}},
                   &T::outFoodShoppingFailPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"gloves shopping without a mask", nullptr, &S::outSGlovesNMask, {350, W, 777},
                   {{"hadGoneOut", 1}, {"money", 2945}, {"MasknGloves", 2}, {"virusPossibility", 351},
                    {"energy", 35}, {"infectionPossibility", 777}},
                   &T::outGlovesShoppingWoutMaskPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"gloves shopping with the mask on", [](S& s) { s.isGlovesNMaskOn = true; }, &S::outSGlovesNMask,
                   {W, 777},
                   {{"hadGoneOut", 1}, {"money", 2945}, {"hadMasknGloves", 1}, {"virusPossibility", 2},
                    {"energy", 35}, {"infectionPossibility", 777}},
                   &T::outGlovesShoppingWMaskPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"a failed gloves trip still exposes", [](S& s) { s.energy = 29; }, &S::outSGlovesNMask,
                   {350, W, 777},
                   {{"hadGoneOut", 1}, {"virusPossibility", 351}, {"energy", -1}, {"infectionPossibility", 777}},
                   &T::outGlovesShoppingWoutMaskPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"the mask is used even with none in stock",
                   [](S& s) { s.isGlovesNMaskOn = true, s.MasknGloves = 0, s.money = 99; }, &S::outSGlovesNMask,
                   {W, 777},
                   {{"hadGoneOut", 1}, {"MasknGloves", -1}, {"hadMasknGloves", 1}, {"virusPossibility", 2},
                    {"energy", 35}, {"infectionPossibility", 777}},
                   &T::outGlovesShoppingWMaskPopUpEn, {-1, 0, 0, 0}},
        EffectCase{"friends always refuse, even at no energy", [](S& s) { s.energy = 0; }, &S::outMeeting, {},
                   {{"hadGoneOut", 1}, {"energy", -30}}, &T::outMeetingPopUpEn, {}},
        EffectCase{"a meeting with the mask uses one", [](S& s) { s.isGlovesNMaskOn = true; }, &S::outMeeting, {},
                   {{"hadGoneOut", 1}, {"energy", 35}, {"MasknGloves", 0}, {"hadMasknGloves", 1}},
                   &T::outMeetingPopUpEn, {}}));

// None of these opens a pop-up, so message is null and the marks go unread. calculate keeps whole
// days only: 1100 water / 528 and 250 food / 120 are both a little over 2 and give 2.0. When the
// character is confused it raises isFailed and leaves it raised, unlike the pastimes, which clear
// it before returning. If the flag is already up it does nothing, so the expected change is an
// empty object and the flag stays as prepare set it.
INSTANTIATE_TEST_SUITE_P(
    Uncalled, ActionEffectTest,
    testing::Values(
        EffectCase{"calculate whole days", [](S& s) { s.waterStok = 1100, s.foodStok = 250, s.money = 59; },
                   &S::calculate, {}, {{"leftWaterStokDay", 2.0}, {"leftFoodStokDay", 2.0}, {"leftMoneyStokDay", 2.0}},
                   nullptr, {}},
        EffectCase{"a confused character cannot calculate", [](S& s) { s.isConfused = true; }, &S::calculate, {},
                   {{"isFailed", true}}, nullptr, {}},
        EffectCase{"a failure left stops the calculation", [](S& s) { s.isFailed = true; }, &S::calculate, {},
                   json::object(), nullptr, {}},
        EffectCase{"infect", nullptr, &S::Infect, {}, {{"isInfected", true}}, nullptr, {}}));

} // namespace
} // namespace tevik::test
