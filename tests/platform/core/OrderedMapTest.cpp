/*
 * Checks a map that iterates in the order keys were first added, whatever happens to their values.
 * Set reports whether the key was new, Find returns null for a missing key, and Contents copies
 * the pairs out so that order and values are compared together.
 */
#include "platform/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pairwell::platform {
namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

Pairs Contents(const OrderedMap<std::string, int>& map)
{
    Pairs out;
    for (const auto& [key, value] : map)
        out.emplace_back(key, value);
    return out;
}

TEST(OrderedMapTest, IteratesInInsertionOrderAndAssignKeepsPlace)
{
    OrderedMap<std::string, int> map;
    EXPECT_TRUE(map.Set("zeta", 1));
    EXPECT_TRUE(map.Set("alpha", 2));
    map["mid"] = 3;
    // The key is already there, so Set returns false, replaces the value and leaves zeta in first
    // place.
    EXPECT_FALSE(map.Set("zeta", 10));
    map["alpha"] += 5;
    EXPECT_EQ(Contents(map), (Pairs{{"zeta", 10}, {"alpha", 7}, {"mid", 3}}));
    EXPECT_EQ(map.Size(), 3u);
}

TEST(OrderedMapTest, LookupAndErase)
{
    OrderedMap<std::string, int> map;
    map.Set("a", 1);
    map.Set("b", 2);
    map.Set("c", 3);
    ASSERT_NE(map.Find("b"), nullptr);
    EXPECT_EQ(*map.Find("b"), 2);
    EXPECT_EQ(map.Find("x"), nullptr);
    EXPECT_EQ(map.GetOr("x", -1), -1);
    EXPECT_TRUE(map.Erase("b"));
    EXPECT_FALSE(map.Erase("b"));
    EXPECT_FALSE(map.Contains("b"));
    // An erased key keeps no claim to its old place; added again, it goes to the end.
    map.Set("b", 4);
    EXPECT_EQ(Contents(map), (Pairs{{"a", 1}, {"c", 3}, {"b", 4}}));
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find("a"), nullptr);
}

TEST(OrderedMapTest, CopiesAreIndependentAndMovesKeepTheIndex)
{
    OrderedMap<std::string, int> map;
    map.Set("a", 1);
    map.Set("b", 2);
    OrderedMap<std::string, int> copy = map;
    copy.Set("a", 9);
    copy.Erase("b");
    EXPECT_EQ(Contents(map), (Pairs{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(Contents(copy), (Pairs{{"a", 9}}));

    OrderedMap<std::string, int> moved = std::move(map);
    // Both calls look keys up after the move, so they fail if the index did not come along with
    // the entries.
    moved.Set("b", 5);
    moved.Erase("a");
    EXPECT_EQ(Contents(moved), (Pairs{{"b", 5}}));
    copy = moved;
    EXPECT_EQ(Contents(copy), (Pairs{{"b", 5}}));
}

} // namespace
} // namespace pairwell::platform
