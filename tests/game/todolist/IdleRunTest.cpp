#include "MainScreenFixture.h"
#include "game/components/TextManager.h"
#include "game/simulation/NewAnatolianStats.h"

#include <gtest/gtest.h>

namespace tevik::testing {
namespace {

// One main screen of a game under way, started, with conditions that come and go at every
// step: a terrified character (its line is written and removed again at each evaluation), a
// chat habit that wears off, a critical heart, thirst and the quarantine's end on the way.
struct Game : MainScreenFixture {
    Game() {
        GameUnderWay();
        OpenAndStart();
        stats->anxiety = 90;
        stats->dopamin = 40;
        stats->chattingCount = 60;
        stats->heartHealth = 52;
        stats->waterStok = 0;
        stats->daysCount = 2150;
    }
    void TestBody() override {}

    void Passes(int count) {
        for (int pass = 0; pass < count; ++pass) {
            stats->killingTime();
            stats->checkStates();
        }
    }
    void PassesInARun(int count) {
        const TextManager::IdleRun run(stats->textManager);
        Passes(count);
    }
    // Puts the chat habit's line on the page twice, as no rule would, with the habit gone.
    void ChatLineTwice() {
        stats->chattingCount = 0;
        const std::string line = texts->chatInfoEn;
        texts->ShowOnInfo(line);
        texts->ShowOnInfo(line);
    }
    // Everything the passes may leave behind, and where the draws stand.
    nlohmann::json Outcome() {
        return {{"info", Dump("info")},
                {"endscreen", Dump("endscreen")},
                {"popups", Dump("popups")},
                {"character", Dump("character")},
                {"nextDraw", services.random.Range(0, 1 << 30)}};
    }
};

// A run of idle passes takes shortcuts (the end screen written once, rows found once, absent
// lines not searched again); the same passes one by one must leave exactly the same game.
TEST(IdleRunTest, PassesInARunLeaveWhatThePassesOneByOneLeave) {
    for (const int passes : {1, 40, 200}) {
        Game plain, inRun;
        plain.Passes(passes);
        inRun.PassesInARun(passes);
        EXPECT_EQ(plain.Outcome(), inRun.Outcome()) << passes << " passes";
    }
}

// Lines written by hand before the run, and a second copy of one, are found and removed as
// outside a run: only a search that found nothing is remembered.
TEST(IdleRunTest, ALineOnThePageTwiceIsRemovedTwice) {
    Game plain, inRun;
    plain.ChatLineTwice();
    inRun.ChatLineTwice();
    plain.Passes(3);
    inRun.PassesInARun(3);
    EXPECT_EQ(plain.Outcome(), inRun.Outcome());
}

} // namespace
} // namespace tevik::testing
