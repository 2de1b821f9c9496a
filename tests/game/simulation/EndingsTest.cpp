/*
 * Checks how a game ends and which ending the player sees. Each table case prepares a character,
 * queues the random draws, runs one step and compares the end screen, the record's flags and the
 * "Started" preference. Several endings can come true in the same step, and the later one replaces
 * the description: recovery, then death by illness, then the end of the quarantine, then organ
 * failure. The flags of the replaced endings remain set. The tests after the table call the ending
 * directly or step on after one.
 */
#include "CharacterFixture.h"

namespace tevik::test {
namespace {

using S = NewAnatolianStats;
using T = TextManager;

// One step that may end the game. Draws: the infection draw, then for an infected character
// the incubation length, then with symptoms the death draw.
struct EndingCase {
    const char* name;
    std::function<void(S&)> prepare;
    // The queue is used in order, so a case must list its draws exactly as the step makes them; an
    // uninfected character needs just the first.
    std::vector<int> draws;
    // The end screen's description of the code that stands; nullptr when the game goes on.
    std::string T::*description;
    // Expected apart from the description, since a character can be dead and recovered in the same
    // step.
    bool dead, recovered;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// its output instead of the raw bytes of the struct.
void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.name;
}

class EndingsTest : public CharacterFixture, public testing::WithParamInterface<EndingCase> {};

TEST_P(EndingsTest, TheEndCodeWrittenLastStands) {
    const EndingCase& c = GetParam();
    // Sets the "Started" key, without which the check that an ending removes it would pass for no
    // reason.
    StartGame();
    c.prepare(*stats);
    for (int draw : c.draws)
        services.random.QueueInt(draw);
    stats->checkStates();

    // The dump is taken after the step and holds both whether the end screen is shown and the
    // description it carries.
    const auto endScreen = dumps.Dump(*runtime, "endscreen", "");
    EXPECT_EQ(stats->isEnded, c.description != nullptr);
    EXPECT_EQ(endScreen["shown"], c.description != nullptr);
    EXPECT_EQ(services.preferences.HasKey("Started"), c.description == nullptr);
    if (c.description) {
        // The case holds a pointer to a TextManager member, which is resolved here against the
        // texts of the screen this test opened.
        EXPECT_EQ(endScreen["description"], texts->*c.description);
    }
    EXPECT_EQ(stats->isDead, c.dead);
    EXPECT_EQ(stats->isRecovered, c.recovered);
}

// Symptomatic: infected, with symptoms, and the incubation draw of this step made.
void Symptomatic(S& s, int recoveryCount) {
    s.isInfected = s.firstSymptom = true;
    // The step itself adds the last count: 335 becomes 336 and recovers, while 334 becomes 335 and
    // stays ill.
    s.recoveryCount = recoveryCount;
}

// Most limits are tested from both sides. A death draw of 9999 is far above any limit used here,
// so the recovery cases are not disturbed by a death.
INSTANTIATE_TEST_SUITE_P(
    FourEndings, EndingsTest,
    testing::Values(
        EndingCase{"recovery after 336 steps with symptoms",
                   [](S& s) { Symptomatic(s, 335); },
                   {999, 700, 9999},
                   &T::deathTitle4En,
                   false,
                   true},
        EndingCase{"still ill at 335",
                   [](S& s) { Symptomatic(s, 334); },
                   {999, 700, 9999},
                   nullptr,
                   false,
                   false},
        // Four organs at 200 leave a disadvantage of 200: only the lowest death draw kills.
        EndingCase{"death by the illness",
                   [](S& s) { Symptomatic(s, 0); },
                   {999, 700, 200},
                   &T::deathTitle1En,
                   true,
                   false},
        EndingCase{"spared by the next draw",
                   [](S& s) { Symptomatic(s, 0); },
                   {999, 700, 201},
                   nullptr,
                   false,
                   false},
        EndingCase{"a weak body dies of more draws",
                   [](S& s) {
                       Symptomatic(s, 0);
                       // Taking 100 from each of four organs lowers their total by 400 and raises
                       // the highest deadly draw by the same amount, from 200 to 600. All four
                       // stay above 30, so no organ failure interferes.
                       s.heartHealth = s.liverHealth = s.stomachHealth = s.kidneyHealth = 100;
                   },
                   {999, 700, 600},
                   &T::deathTitle1En,
                   true,
                   false},
        EndingCase{"but not of all",
                   [](S& s) {
                       Symptomatic(s, 0);
                       // Same body as the case before, with a draw of 601, one above the limit,
                       // which spares the character.
                       s.heartHealth = s.liverHealth = s.stomachHealth = s.kidneyHealth = 100;
                   },
                   {999, 700, 601},
                   nullptr,
                   false,
                   false},
        EndingCase{"death on the day of recovery shows the death",
                   [](S& s) { Symptomatic(s, 335); },
                   {999, 700, 200},
                   &T::deathTitle1En,
                   true,
                   true},
        EndingCase{"the quarantine ends after 2160 steps",
                   [](S& s) { s.daysCount = 2159; },
                   {999},
                   &T::deathTitle2En,
                   false,
                   false},
        EndingCase{"the quarantine's end shows over the illness",
                   [](S& s) {
                       Symptomatic(s, 335);
                       // The step makes this day 2160. Recovery and death come true as well and
                       // leave their flags set, but the quarantine's description is the one that
                       // stands.
                       s.daysCount = 2159;
                   },
                   {999, 700, 200},
                   &T::deathTitle2En,
                   true,
                   true},
        // The floor of 10 lies below the failure limit and does not protect the organ.
        EndingCase{"an organ below 30 fails",
                   [](S& s) { s.lungHealth = 5; },
                   {999},
                   &T::deathTitle3En,
                   true,
                   false},
        EndingCase{"the step's own penalties can fail it",
                   [](S& s) { s.heartHealth = 31, s.insomnia = 53; },
                   {999},
                   &T::deathTitle3En,
                   true,
                   false},
        EndingCase{"organ failure shows over everything",
                   [](S& s) {
                       Symptomatic(s, 335);
                       s.daysCount = 2159;
                       // A kidney at 20 is below 30 and adds the fourth ending to the three above.
                       // Only its description is shown.
                       s.kidneyHealth = 20;
                   },
                   {999, 700, 200},
                   &T::deathTitle3En,
                   true,
                   true}));

using EndGameTest = CharacterFixture;

TEST_F(EndGameTest, KillEndsTheGameByDeath) {
    StartGame();
    // No step runs here: Kill alone has to set the flags, show the screen and remove the "Started"
    // key.
    stats->Kill();
    EXPECT_TRUE(stats->isDead);
    EXPECT_TRUE(stats->isEnded);
    const auto endScreen = dumps.Dump(*runtime, "endscreen", "");
    EXPECT_TRUE(endScreen["shown"]);
    EXPECT_EQ(endScreen["description"], texts->deathTitle1En);
    EXPECT_FALSE(services.preferences.HasKey("Started"));
}

TEST_F(EndGameTest, WithoutAnEndTheScreenShowsButTheGameGoesOn) {
    StartGame();
    // Called with no ending reached, endGame still shows the screen but leaves the flag and the
    // preference alone, so a visible end screen does not prove that the game is over.
    stats->endGame();
    EXPECT_TRUE(Object("/Texts/EndScreen").ActiveSelf());
    EXPECT_FALSE(stats->isEnded);
    EXPECT_TRUE(services.preferences.HasKey("Started"));
}

TEST_F(EndGameTest, EveryLaterStepTestsTheEndAgain) {
    StartGame();
    stats->daysCount = 2159;
    stats->checkStates();
    // The first ending has removed the key, so it is put back to let the second ending show that
    // it removes it too.
    services.preferences.SetInt("Started", 1);
    // An ended game does not stop checkStates from evaluating: the failed lung replaces the
    // quarantine's description.
    stats->lungHealth = 5;
    stats->checkStates();
    EXPECT_EQ(dumps.Dump(*runtime, "endscreen", "")["description"], texts->deathTitle3En);
    EXPECT_FALSE(services.preferences.HasKey("Started"));
}

} // namespace
} // namespace tevik::test
