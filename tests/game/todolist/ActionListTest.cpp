#include "game/todolist/ActionList.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

// The backing array's length and the modification counter follow the platform's growable
// list: four slots at the first addition, doubling only when full, one count per change.
TEST(ActionListTest, CountsChangesAndGrowsAsThePlatformsListDoes) {
    const auto entry = std::make_shared<ActionHolder>();
    ActionList fresh;
    EXPECT_EQ(fresh.Capacity(), 0);
    for (int i = 0; i < 5; ++i)
        fresh.push_back(entry);
    EXPECT_EQ(fresh.Capacity(), 8);
    EXPECT_EQ(fresh.Version(), 5);

    // Loaded with 20 slots and counter 11: it carries on from there.
    std::vector<ActionList::Entry> records(3, entry);
    ActionList loaded(records, 20, 11);
    loaded.push_back(entry);
    loaded.insert(loaded.begin(), entry);
    loaded.Set(0, nullptr);
    loaded.erase(loaded.begin());
    loaded.erase(loaded.begin(), loaded.begin()); // an empty range changes nothing
    loaded.pop_back();
    EXPECT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded.Version(), 16);
    loaded.clear();
    loaded.clear(); // clearing counts even when empty
    EXPECT_EQ(loaded.Version(), 18);
    for (int i = 0; i < 21; ++i)
        loaded.push_back(entry);
    EXPECT_EQ(loaded.Capacity(), 40);

    // A file whose array is shorter than its records is taken at the record count.
    EXPECT_EQ(ActionList(records, 1, 0).Capacity(), 3);
}

} // namespace
} // namespace tevik
