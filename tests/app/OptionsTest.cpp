/*
 * Feeds argument lists to parseOptions and checks either the fields of the options it returns or
 * the text of its error. Bad input leaves the options empty and is explained in the error, so the
 * tests look at the options before reading fields that need a successful parse. The later tests
 * cover the local time parser on its own and hold the help text against the same option table.
 */
#include <gtest/gtest.h>

#include "app/OptionTable.h"
#include "app/Options.h"

namespace gf {
namespace {

// One rejected command line, with a fragment its error has to contain, such as the bad value or
// the option that is absent.
struct BadCase {
    std::vector<std::string> args;
    std::string mentions;
};

TEST(OptionsTest, RejectsUnknownAndMalformedArgumentsSayingWhatWasWrong) {
    // Several rows sit just past a limit: 315576001 seconds is one over ten years, and seeds
    // 0-10000 count both ends, which makes 10001. Where an option's value is left out and another
    // option follows, as in "--save --headless", the second name must be reported in quotes and
    // not taken as a path.
    const BadCase cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--headless"}, "--seconds"},
        {{"--headless", "--seconds"}, "--seconds"},
        {{"--headless", "--seconds", "ten"}, "ten"},
        {{"--headless", "--seconds", "-1"}, "-1"},
        {{"--headless", "--seconds", "nan"}, "nan"},
        {{"--headless", "--seconds", "5", "--seed", "x1"}, "x1"},
        {{"--save"}, "--save"},
        {{"--cards"}, "--cards"},
        {{"--cards", "--headless", "--seconds", "1"}, "'--headless'"},
        {{"--save", "--headless", "--seconds", "1"}, "'--headless'"},
        {{"--screenshot", "--seconds", "1"}, "'--seconds'"},
        {{"--headless", "--seconds", "1e300"}, "1e300"},
        {{"--headless", "--seconds", "315576001"}, "ten years"},
        {{"--screenshot", "a.png"}, "--seconds"},
        {{"--headless", "--seconds", "5", "--now", "2026-02-30T10:00"}, "2026-02-30T10:00"},
        {{"--headless", "--seconds", "5", "--now", "2026-03-01 10:00"}, "2026-03-01 10:00"},
        {{"--headless", "--seconds", "5", "--now", "2026-03-01T24:00"}, "24:00"},
        {{"--headless", "--seconds", "5", "--now"}, "--now"},
        {{"--headless", "--seconds", "5", "--away", "-3"}, "-3"},
        {{"--now", "2026-03-01T10:00"}, "headless"},
        {{"--ads"}, "headless"},
        {{"--play-away"}, "headless"},
        {{"--export"}, "--export"},
        {{"--import", ""}, "--import"},
        {{"--export", "a.db", "--import", "b.db"}, "one"},
        {{"--import", "a.db", "--headless", "--seconds", "5"}, "--save PATH at most"},
        {{"--seconds", "5", "--report", "r.png"}, "--headless"},
        {{"--headless", "--seconds", "5", "--report", "--autoplay"}, "--report needs a PNG file path"},
        {{"--seconds", "5", "--timeline", "t.csv"}, "--headless"},
        {{"--headless", "--seconds", "5", "--timeline"}, "--timeline needs a CSV file path"},
        {{"--headless", "--seconds", "5", "--seeds", "8-1", "--save-dir", "d"}, "8-1"},
        {{"--headless", "--seconds", "5", "--seeds", "1", "--save-dir", "d"}, "'1'"},
        {{"--headless", "--seconds", "5", "--seeds", "1-x", "--save-dir", "d"}, "1-x"},
        {{"--headless", "--seconds", "5", "--seeds", "0-10000", "--save-dir", "d"}, "10000 seeds at most"},
        {{"--headless", "--seconds", "5", "--seeds", "1-8"}, "--save-dir"},
        {{"--seconds", "5", "--seeds", "1-8", "--save-dir", "d"}, "--headless"},
        {{"--headless", "--seconds", "5", "--seeds", "1-8", "--save-dir", "d", "--seed", "3"}, "--seed"},
        {{"--headless", "--seconds", "5", "--seeds", "1-8", "--save-dir", "d", "--save", "s.db"}, "--save"},
        {{"--headless", "--seconds", "5", "--save-dir", "d"}, "--seeds"},
        {{"--headless", "--seconds", "5", "--seeds", "1-8", "--save-dir", "d", "--jobs", "0"}, "'0'"},
        {{"--headless", "--seconds", "5", "--jobs", "2"}, "--seeds"},
        {{"--renderer"}, "--renderer"},
        {{"--renderer", "opengl"}, "opengl"},
    };
    for (const auto& c : cases) {
        ParseResult result = parseOptions(c.args);
        EXPECT_FALSE(result.options) << c.mentions;
        // Only the fragment is matched, so the rest of the wording can change without breaking the
        // row.
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
}

TEST(OptionsTest, TakesUpToTenYearsOfGameTimeAndAPathThatOnlyStartsWithADash) {
    // Ten years of 365.25 days are 3652.5 x 86400 = 315,576,000 seconds, the largest value
    // accepted. "-odd.db" begins with a dash but names no option, so it stays a path.
    ParseResult result = parseOptions({"--headless", "--seconds", "315576000", "--save", "-odd.db"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_DOUBLE_EQ(*result.options->seconds, maxSeconds);
    EXPECT_EQ(*result.options->save, "-odd.db");
}

TEST(OptionsTest, ReadsAHeadlessRun) {
    ParseResult result = parseOptions(
        {"--headless", "--seconds", "2.5", "--save", "/tmp/s.db", "--seed", "7", "--cards", "my.xml"});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(*result.options->cards, "my.xml");
    EXPECT_TRUE(result.options->headless);
    EXPECT_DOUBLE_EQ(*result.options->seconds, 2.5);
    EXPECT_EQ(*result.options->save, "/tmp/s.db");
    EXPECT_EQ(*result.options->seed, 7u);
}

TEST(OptionsTest, ReadsTheHeadlessClock) {
    // The expected clock value counts ticks of 100 nanoseconds: 719,163 days and 11,045 seconds
    // make 62,135,694,245 seconds, times ten million. The LL suffix there makes the product
    // 64-bit, since the days times 86,400 alone overflow an int.
    ParseResult result = parseOptions({"--headless", "--seconds", "1", "--now", "1970-01-02T03:04:05",
                                       "--away", "7.5", "--play-away", "--ads", "--ads-fail"});
    ASSERT_TRUE(result.options) << result.error;
    // 719162 days from the start of year 1 to 1970, then one day, three hours, four minutes, five seconds.
    EXPECT_EQ(*result.options->now, (719'163LL * 86'400 + 3 * 3600 + 4 * 60 + 5) * 10'000'000);
    EXPECT_DOUBLE_EQ(*result.options->awayMinutes, 7.5);
    EXPECT_TRUE(result.options->playAway);
    EXPECT_TRUE(result.options->ads);
    EXPECT_TRUE(result.options->adsFail);
    struct Case {
        const char* text;
        bool valid;
    };
    // February 29 follows the Gregorian rule: 2024 has one, 2023 doesn't, 1900 doesn't because a
    // century year must divide by 400, and 2000 does. Years start at 1, and a second of 60 is
    // refused. The seconds may be left out.
    for (Case c :
         {Case{"2024-02-29T23:59", true}, Case{"2023-02-29T12:00", false}, Case{"2000-02-29T00:00", true},
          Case{"1900-02-29T00:00", false}, Case{"0001-01-01T00:00:00", true}, Case{"0000-12-31T00:00", false},
          Case{"2026-13-01T00:00", false}, Case{"2026-01-01T00:00:60", false}})
        EXPECT_EQ(parseLocalTime(c.text).has_value(), c.valid) << c.text;
    // The first minute of year 1 is the zero of the tick count.
    EXPECT_EQ(*parseLocalTime("0001-01-01T00:00"), 0);
}

TEST(OptionsTest, ReadsTheSaveCarryingRuns) {
    // An import may name the save it goes into, but combining it with a headless run is among the
    // rejected cases above.
    ParseResult carry = parseOptions({"--save", "/tmp/s.db", "--import", "/tmp/other.db"});
    ASSERT_TRUE(carry.options);
    EXPECT_EQ(*carry.options->importFrom, "/tmp/other.db");
    ParseResult report = parseOptions({"--headless", "--seconds", "60", "--report", "/tmp/r.png"});
    ASSERT_TRUE(report.options);
    EXPECT_EQ(*report.options->report, "/tmp/r.png");
}

TEST(OptionsTest, ReadsTheRendererChoice) {
    EXPECT_EQ(parseOptions({"--renderer", "gpu"}).options->renderer, RendererKind::Gpu);
    EXPECT_EQ(parseOptions({"--renderer", "software"}).options->renderer, RendererKind::Software);
    // No choice stays empty instead of turning into a default, so it can be told apart from either
    // named renderer.
    EXPECT_FALSE(parseOptions({}).options->renderer);
}

TEST(OptionsTest, HelpFitsEightyColumnsWithEveryOptionAtTheStartOfALine) {
    const std::string help = usageText();
    std::size_t start = 0;
    // The difference between end and start is the line's length without its newline, so 79
    // characters is the longest line that passes.
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
    // The newline and two spaces in the pattern pin each entry to the start of a line; a mention
    // of the option inside another's description wouldn't match.
    for (const OptionRow& row : optionRows())
        EXPECT_NE(help.find("\n  " + (row.alias.empty() ? "" : row.alias + ", ") + row.name),
                  std::string::npos)
            << row.name;
}

}  // namespace
}  // namespace gf
