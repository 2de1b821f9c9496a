/*
 * Checks that the in-memory store keeps one typed value per key, so that reading it as the other
 * type gives the caller's default.
 */
#include "engine/services/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

TEST(MemoryPreferenceStoreTest, KeysHoldOneTypeAndTheOtherReadsAsDefault) {
    MemoryPreferenceStore store;
    EXPECT_FALSE(store.HasKey("Started"));
    EXPECT_EQ(store.GetInt("Started", 7), 7);
    store.SetInt("Started", 1);
    store.SetFloat("risk", 0.25f);
    EXPECT_TRUE(store.HasKey("Started"));
    EXPECT_EQ(store.GetInt("Started"), 1);
    // The defaults are values that were not stored, so a converted 1 or 0.25 would be noticed.
    EXPECT_EQ(store.GetFloat("Started", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("risk", -1), -1);
    EXPECT_EQ(store.GetFloat("risk"), 0.25f);

    store.SetFloat("Started", 2.0f); // a key changes type when written as the other type
    EXPECT_EQ(store.GetInt("Started", -1), -1);
    EXPECT_EQ(store.GetFloat("Started"), 2.0f);

    store.DeleteKey("Started");
    // Deleting a key that does not exist must do nothing.
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasKey("Started"));
    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
}

} // namespace
} // namespace tevik
