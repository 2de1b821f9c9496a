#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tevik {

// Everything the character can be told to do. The tens digit is the action's group; groups are
// tested by value range so that a value in a gap (27, say) still belongs to its group.
enum class Actions : std::int32_t {
    kt1Chat = 10,
    kt2KillingTime = 11,
    kt3Music = 12,
    kt4MusicPlus = 13,
    kt5PlayingGames = 14,
    kt6ReadingBook = 15,
    kt7SocialMedia = 16,
    kt8Sports = 17,
    kt9WatchingSeries = 18,
    kt10WatchingMovies = 19,
    sc1CookingFood = 20,
    sc2EatingFood = 21,
    sc3OrderingFood = 22,
    sc4Sleeping = 23,
    sc5Smoking = 24,
    out1FoodShopping = 30,
    out2GlovesShopping = 31,
    out3WaterShopping = 32,
    out4Meeting = 33,
    online1WaterOrdering = 40,
    online2FoodOrdering = 41,
    online3GlovesOrdering = 42,
    online4OnlineShopping = 43,
    news1Web = 50,
    news2Television = 51,
    news3SocialMedia = 52,
};

// The numeric value, as save files and range tests use it.
constexpr std::int32_t ActionValue(Actions action) {
    return static_cast<std::int32_t>(action);
}

// True when the value lies in [first, first + 9]: one group of ten, gaps included.
constexpr bool InGroupOf(Actions action, Actions first) {
    const std::int32_t start = ActionValue(first) / 10 * 10;
    return ActionValue(action) >= start && ActionValue(action) <= start + 9;
}

constexpr bool IsKillingTime(Actions action) {
    return InGroupOf(action, Actions::kt1Chat);
}
constexpr bool IsSelfCare(Actions action) {
    return InGroupOf(action, Actions::sc1CookingFood);
}
constexpr bool IsGoingOut(Actions action) {
    return InGroupOf(action, Actions::out1FoodShopping);
}
constexpr bool IsOnlineOrdering(Actions action) {
    return InGroupOf(action, Actions::online1WaterOrdering);
}
constexpr bool IsNewsResearch(Actions action) {
    return InGroupOf(action, Actions::news1Web);
}

// The enumerator's name ("kt2KillingTime"); a value that names no action gives its number.
std::string ActionName(Actions action);
// The action of this enumerator name, or nothing for a name that is not one.
std::optional<Actions> ActionFromName(std::string_view name);

} // namespace tevik
