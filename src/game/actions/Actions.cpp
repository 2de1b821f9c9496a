/*
 * Converts actions to their enumerator names and back through one constant table, which both
 * directions search row by row. ActionName has a text for any value, falling back to the number,
 * while ActionFromName knows only the names in the table, so a number written by the first is not
 * read back by the second.
 */
#include "game/actions/Actions.h"

#include <array>
#include <utility>

namespace tevik {

namespace {

// Every named action with its enumerator name, in value order.
constexpr std::array<std::pair<Actions, std::string_view>, 26> kActionNames{{
    {Actions::kt1Chat, "kt1Chat"},
    {Actions::kt2KillingTime, "kt2KillingTime"},
    {Actions::kt3Music, "kt3Music"},
    {Actions::kt4MusicPlus, "kt4MusicPlus"},
    {Actions::kt5PlayingGames, "kt5PlayingGames"},
    {Actions::kt6ReadingBook, "kt6ReadingBook"},
    {Actions::kt7SocialMedia, "kt7SocialMedia"},
    {Actions::kt8Sports, "kt8Sports"},
    {Actions::kt9WatchingSeries, "kt9WatchingSeries"},
    {Actions::kt10WatchingMovies, "kt10WatchingMovies"},
    {Actions::sc1CookingFood, "sc1CookingFood"},
    {Actions::sc2EatingFood, "sc2EatingFood"},
    {Actions::sc3OrderingFood, "sc3OrderingFood"},
    {Actions::sc4Sleeping, "sc4Sleeping"},
    {Actions::sc5Smoking, "sc5Smoking"},
    {Actions::out1FoodShopping, "out1FoodShopping"},
    {Actions::out2GlovesShopping, "out2GlovesShopping"},
    {Actions::out3WaterShopping, "out3WaterShopping"},
    {Actions::out4Meeting, "out4Meeting"},
    {Actions::online1WaterOrdering, "online1WaterOrdering"},
    {Actions::online2FoodOrdering, "online2FoodOrdering"},
    {Actions::online3GlovesOrdering, "online3GlovesOrdering"},
    {Actions::online4OnlineShopping, "online4OnlineShopping"},
    {Actions::news1Web, "news1Web"},
    {Actions::news2Television, "news2Television"},
    {Actions::news3SocialMedia, "news3SocialMedia"},
}};

} // namespace

std::string ActionName(Actions action) {
    // A new enumerator needs its own row: without one it prints as a number and scene files cannot
    // name it. The gap value 27 ends up as "27" this way.
    for (const auto& [value, name] : kActionNames)
        if (value == action) return std::string(name);
    // Like the platform's enum formatting: a value without a name prints as its number.
    return std::to_string(ActionValue(action));
}

// The match is exact, case included: "kt3Music" gives the action of value 12, "KT3Music" and "12"
// give nothing.
std::optional<Actions> ActionFromName(std::string_view name) {
    for (const auto& [value, text] : kActionNames)
        if (text == name) return value;
    return std::nullopt;
}

} // namespace tevik
