/*
 * Checks that the dictionary keeps its entries in the order their keys were first used.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/IntDictionary.h"

namespace gf {
namespace {

using Entries = std::vector<IntDictionary::Entry>;

Entries entriesOf(const IntDictionary& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

TEST(IntDictionaryTest, KeepsFirstUseOrderThroughUpdatesAndRefusesASecondEntryForAKey) {
    IntDictionary drawn;
    // Indexing an absent key creates it with 0, so the first increment gives 1; the second draw of
    // 12 raises its count without moving it.
    ++drawn[12];
    ++drawn[3];
    ++drawn[12];
    ++drawn[-5];
    EXPECT_EQ(entriesOf(drawn), (Entries{{12, 2}, {3, 1}, {-5, 1}}));

    EXPECT_FALSE(drawn.emplace(3, 9));
    EXPECT_TRUE(drawn.emplace(0, 4));
    EXPECT_EQ(entriesOf(drawn), (Entries{{12, 2}, {3, 1}, {-5, 1}, {0, 4}}));
    EXPECT_TRUE(drawn.contains(-5));
    EXPECT_FALSE(drawn.contains(7));

    // Equality compares the order too, not just the pairs.
    EXPECT_NE((IntDictionary{{1, 1}, {2, 2}}), (IntDictionary{{2, 2}, {1, 1}}));
}

}  // namespace
}  // namespace gf
