#include "game/todolist/MainScreenFixture.h"

#include <regex>
#include <set>

namespace tevik::testing {
namespace {

class DrawAskerTest : public MainScreenFixture {};

// Every draw the game makes names who made it, as "Component.operation": every action, an
// infected character's steps, addictions' compelled actions and the idle animations.
TEST_F(DrawAskerTest, EveryDrawOfAPlayNamesItsAsker) {
    OpenAndStart();
    stats->Infect();
    stats->musicAddiction2 = true;
    constexpr Actions kAll[] = {
        Actions::kt1Chat,          Actions::kt2KillingTime,      Actions::kt3Music,
        Actions::kt4MusicPlus,     Actions::kt5PlayingGames,     Actions::kt6ReadingBook,
        Actions::kt7SocialMedia,   Actions::kt8Sports,           Actions::kt9WatchingSeries,
        Actions::kt10WatchingMovies, Actions::sc1CookingFood,    Actions::sc2EatingFood,
        Actions::sc3OrderingFood,  Actions::sc4Sleeping,         Actions::sc5Smoking,
        Actions::out1FoodShopping, Actions::out2GlovesShopping,  Actions::out3WaterShopping,
        Actions::out4Meeting,      Actions::online1WaterOrdering, Actions::online2FoodOrdering,
        Actions::online3GlovesOrdering, Actions::online4OnlineShopping, Actions::news1Web,
        Actions::news2Television,  Actions::news3SocialMedia};
    DateTime now = At(10, 0);
    for (const Actions action : kAll) {
        stats->energy = stats->energyMax; // so that no action fails before it draws
        manager->AddToList(action);
        // Until only the idle action the game adds to an emptied list is left.
        for (int step = 0; step < 40 && !stats->isEnded && manager->doList->actions->size() > 1;
             ++step) {
            now = now.AddMinutes(31);
            services.clock.Set(now);
            Frame(5.0f); // long frames: the idle animations draw too
        }
        now = now.AddMinutes(31);
        services.clock.Set(now);
        Frame(5.0f);
        if (stats->isEnded) break;
    }
    const std::regex named("[A-Z][A-Za-z]+\\.[A-Za-z_0-9]+");
    std::set<std::string> askers;
    for (const DrawRecord& draw : services.random.TakeDraws()) {
        ASSERT_TRUE(std::regex_match(std::string(draw.asker), named))
            << "a draw in " << DrawRangeText(draw) << " has the asker \"" << draw.asker << "\"";
        askers.insert(std::string(draw.asker));
    }
    for (const char* expected : {"NewAnatolianStats.checkStates", "TextManager.CreatePop_UP",
                                 "ToDoManager.AddToList", "ToDoManager.CheckAnimCooldown",
                                 "NewAnatolianStats.researchWeb", "NewAnatolianStats.outFoodShopping"})
        EXPECT_TRUE(askers.contains(expected)) << expected;
}

} // namespace
} // namespace tevik::testing
