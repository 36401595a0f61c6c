#include <gtest/gtest.h>

#include "app/Options.h"

namespace gf {
namespace {

struct BadCase {
    std::vector<std::string> args;
    std::string mentions;
};

TEST(OptionsTest, RejectsUnknownAndMalformedArgumentsSayingWhatWasWrong) {
    const BadCase cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--headless"}, "--seconds"},
        {{"--headless", "--seconds"}, "--seconds"},
        {{"--headless", "--seconds", "ten"}, "ten"},
        {{"--headless", "--seconds", "-1"}, "-1"},
        {{"--headless", "--seconds", "nan"}, "nan"},
        {{"--headless", "--seconds", "5", "--seed", "x1"}, "x1"},
        {{"--save"}, "--save"},
        {{"--save", "--headless", "--seconds", "1"}, "'--headless'"},
        {{"--screenshot", "--seconds", "1"}, "'--seconds'"},
        {{"--headless", "--seconds", "1e300"}, "1e300"},
        {{"--headless", "--seconds", "315576001"}, "ten years"},
        {{"--screenshot", "a.png"}, "--seconds"},
    };
    for (const auto& c : cases) {
        ParseResult result = parseOptions(c.args);
        EXPECT_FALSE(result.options) << c.mentions;
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
}

TEST(OptionsTest, TakesUpToTenYearsOfGameTimeAndAPathThatOnlyStartsWithADash) {
    ParseResult result = parseOptions({"--headless", "--seconds", "315576000", "--save", "-odd.db"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_DOUBLE_EQ(*result.options->seconds, maxSeconds);
    EXPECT_EQ(*result.options->save, "-odd.db");
}

TEST(OptionsTest, ReadsAHeadlessRun) {
    ParseResult result =
        parseOptions({"--headless", "--seconds", "2.5", "--save", "/tmp/s.db", "--seed", "7"});
    ASSERT_TRUE(result.options);
    EXPECT_TRUE(result.options->headless);
    EXPECT_DOUBLE_EQ(*result.options->seconds, 2.5);
    EXPECT_EQ(*result.options->save, "/tmp/s.db");
    EXPECT_EQ(*result.options->seed, 7u);
}

}  // namespace
}  // namespace gf
