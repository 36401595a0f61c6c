/*
 * Checks the RT helpers that turn numbers and names into text and the one that shuffles lists. The
 * text helpers are held against tables that sit on the edges of rounding, sign and size. The
 * shuffle draws on the shared random generator, so tests where more than one order is possible
 * seed it for each list and check the shape of the result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <locale>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>

#include "engine/Random.h"
#include "util/RT.h"

namespace gf {
namespace {

// K keeps one decimal and M two, without trailing zeros: 12345 gives 12.345 and then "12.3K". The
// unit is chosen before rounding, so 999950 becomes "1000K" and not "1M". INT_MIN has no positive
// counterpart in 32 bits, so its sign cannot be dropped by negating the int.
TEST(RTTest, ShorthandIntRoundsTheSevenDigitQuotientHalfAwayFromZero) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1K"},
        {-1000, "-1K"},
        {1500, "1.5K"},
        {-1500, "-1.5K"},
        {12345, "12.3K"},
        {1040, "1K"},
        {1050, "1.1K"},  // the float is 1.0499999..., its seven digits 1.050000
        {999500, "999.5K"},
        {999950, "1000K"},
        {999999, "1000K"},
        {-999999, "-1000K"},
        {1000000, "1M"},
        {1005000, "1.01M"},
        {9995000, "10M"},  // carries through every digit
        {1234567, "1.23M"},
        {2500000, "2.5M"},
        {1000000000, "1000M"},
        {INT_MAX, "2147.48M"},
        {INT_MIN, "-2147.48M"},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(RT::ShorthandInt(value), expected) << value;
}

// Grouping has to follow rounding: 999.5 rounds up to 1000 and only then needs its comma. 1e21 is
// beyond any 64-bit integer, so the digits cannot be taken by way of one.
TEST(RTTest, FormatNumberGroupsThousandsAndRoundsHalvesAwayFromZero) {
    const double infinity = std::numeric_limits<double>::infinity();
    const std::tuple<double, int, const char*> cases[] = {
        {0.0, 2, "0.00"},
        {0.2, 0, "0"},
        {-0.4, 0, "0"},  // no "-0"
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {2.675, 2, "2.68"},  // the double lies just below 2.675
        {0.005, 2, "0.01"},
        {0.004, 2, "0.00"},
        {123.0, 2, "123.00"},
        {999.5, 0, "1,000"},
        {100000.0, 0, "100,000"},
        {1234567.5, 0, "1,234,568"},
        {-1234.5, 1, "-1,234.5"},
        {1e21, 0, "1,000,000,000,000,000,000,000"},
        {std::nan(""), 0, "NaN"},
        {infinity, 0, "Infinity"},
        {-infinity, 2, "-Infinity"},
    };
    for (auto [value, decimals, expected] : cases)
        EXPECT_EQ(RT::FormatNumber(value, decimals), expected) << value << " to " << decimals;
}

// A megabyte is 1024 * 1024 = 1048576 bytes here, so 1610612736 bytes make 1536 and get a
// thousands comma.
TEST(RTTest, BytesToMegabytesShowsTwoDecimals) {
    EXPECT_EQ(RT::BytesToMegabytes(0), "0.00MB");
    EXPECT_EQ(RT::BytesToMegabytes(1048576), "1.00MB");
    EXPECT_EQ(RT::BytesToMegabytes(1610612736ull), "1,536.00MB");
    EXPECT_EQ(RT::BytesToMegabytes(131072), "0.13MB");  // exactly 0.125
}

// Comma for decimals, point for thousands: what a player's device may be set to.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the group size, three digits, and the last size repeats for all
    // higher groups.
    std::string do_grouping() const override { return "\3"; }
};

TEST(RTTest, NumbersStayEnglishUnderAnotherLocale) {
    // The global locale belongs to the whole process, so both texts are made first and the old
    // locale is put back before anything is compared. The new locale owns the facet and deletes
    // it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string shorthand = RT::ShorthandInt(1500);
    const std::string number = RT::FormatNumber(1234.5, 1);
    std::locale::global(previous);
    EXPECT_EQ(shorthand, "1.5K");
    EXPECT_EQ(number, "1,234.5");
}

// A space goes before each capital except at the start of the text or after an existing space, so
// "ABC" becomes "A B C" and "Dark Lord" stays as it is.
TEST(RTTest, AddSpacesNearUpperSplitsJoinedWordsOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"TheYoungKing", "The Young King"},
        {"LordOfDwarves", "Lord Of Dwarves"},
        {"Default", "Default"},
        {"ABC", "A B C"},
        {"Dark Lord", "Dark Lord"},
        {"emeraldSteel", "emerald Steel"},
        {"", ""},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(RT::AddSpacesNearUpper(text), expected) << text;
    EXPECT_EQ(RT::AddSpacesNearUpper({}), "");
}

// The length of the cycle through index 0 of a permutation of 0..n-1.
std::size_t cycleThroughZero(const std::vector<int>& permutation) {
    std::size_t length = 0;
    int at = 0;
    // Index 0 is both start and goal, so a step is taken before the test: {1, 2, 0} goes 0, 1, 2,
    // 0 and gives 3. The bound on the length ends the walk if repeated values keep it from ever
    // coming back to 0.
    do {
        at = permutation[static_cast<std::size_t>(at)];
        ++length;
    } while (at != 0 && length <= permutation.size());
    return length;
}

// A single cycle through all n places means that no element keeps its place, which an ordinary
// shuffle would allow.
TEST(RTTest, RandomizeListMakesOneCycleOfEveryList) {
    for (std::size_t n = 2; n <= 9; ++n) {
        for (std::uint32_t seed = 0; seed < 50; ++seed) {
            Random::seed(seed);
            std::vector<int> list(n);
            std::iota(list.begin(), list.end(), 0);
            RT::RandomizeList(list);
            EXPECT_EQ(cycleThroughZero(list), n) << "n " << n << " seed " << seed;
        }
    }
}

TEST(RTTest, RandomizeListRotatesThreeBothWays) {
    std::set<std::vector<int>> seen;
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Random::seed(seed);
        std::vector<int> three{0, 1, 2};
        RT::RandomizeList(three);
        seen.insert(three);
    }
    // Of the six orders of three elements only these two are single cycles. Comparing the whole
    // set fails both when one never turns up and when another order does.
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{1, 2, 0}, {2, 0, 1}}));
}

// Two elements have just one full cycle, the swap, so the result does not depend on the seed.
TEST(RTTest, RandomizeListSwapsTwoAndLeavesShorterListsAlone) {
    std::vector<int> two{1, 2}, one{1}, none;
    RT::RandomizeList(two);
    RT::RandomizeList(one);
    RT::RandomizeList(none);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    EXPECT_EQ(one, (std::vector<int>{1}));
    EXPECT_TRUE(none.empty());
}

TEST(RTTest, ToUpperAsciiChangesOnlyTheLettersAToZ) {
    EXPECT_EQ(RT::ToUpperAscii("Borin lampbeard 1.5k"), "BORIN LAMPBEARD 1.5K");
    EXPECT_EQ(RT::ToUpperAscii("\xc3\xa9"), "\xc3\xa9");  // the bytes of a UTF-8 letter pass untouched
}

}  // namespace
}  // namespace gf
