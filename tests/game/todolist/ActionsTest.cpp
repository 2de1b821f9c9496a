/*
 * Checks the numeric layout of the actions, the conversion between values and names, and the state
 * of a fresh list record. Groups are recognised by value range and not by a list of names, so a
 * value without a name can still belong to one.
 */
#include <gtest/gtest.h>

#include "game/actions/Actions.h"
#include "game/todolist/ActionHolder.h"

namespace tevik {
namespace {

// Group membership goes by tens, so the unnamed values of a group's gap belong to it too.
TEST(Actions, GroupsAreRangesOfTenIncludingTheGaps) {
    struct Case {
        int value;
        bool (*group)(Actions);
    };
    const Case cases[] = {{10, IsKillingTime},  {19, IsKillingTime},    {24, IsSelfCare},
                          {27, IsSelfCare},     {29, IsSelfCare},       {30, IsGoingOut},
                          {36, IsGoingOut},     {43, IsOnlineOrdering}, {48, IsOnlineOrdering},
                          {52, IsNewsResearch}, {59, IsNewsResearch}};
    bool (*const groups[])(Actions) = {IsKillingTime, IsSelfCare, IsGoingOut, IsOnlineOrdering,
                                       IsNewsResearch};
    // Every group is asked about every value, so a value has to match its own group and none of
    // the others: 19 is killing time and must not count as self-care.
    for (const Case& c : cases)
        for (auto group : groups)
            EXPECT_EQ(group(static_cast<Actions>(c.value)), group == c.group) << c.value;
    for (int outside : {0, 9, 60})
        for (auto group : groups)
            EXPECT_FALSE(group(static_cast<Actions>(outside))) << outside;
}

TEST(Actions, NamesReadBackAndUnnamedValuesPrintAsNumbers) {
    int named = 0;
    // Values without a name print as digits, which ActionFromName must refuse. That tells the two
    // kinds apart, and naming another value in this range changes the count of 26.
    for (int value = 0; value < 70; ++value) {
        const std::string name = ActionName(static_cast<Actions>(value));
        if (const auto back = ActionFromName(name)) {
            EXPECT_EQ(ActionValue(*back), value);
            ++named;
        } else {
            EXPECT_EQ(name, std::to_string(value));
        }
    }
    EXPECT_EQ(named, 26);
    EXPECT_EQ(ActionName(Actions::kt2KillingTime), "kt2KillingTime");
    EXPECT_EQ(ActionFromName("kt2killingtime"), std::nullopt) << "names compare exactly";
}

TEST(ActionHolder, FreshRecordIsEmpty) {
    const ActionHolder record;
    // Zero lies outside all five groups, so an empty record matches none of them.
    EXPECT_EQ(ActionValue(record.actualAction), 0);
    EXPECT_FALSE(record.finishTimeString.has_value());
    EXPECT_FALSE(record.actionDisplayName.has_value());
    EXPECT_EQ(record.finishTime.Ticks(), 0);
    EXPECT_FALSE(record.AddictionAction);
}

} // namespace
} // namespace tevik
