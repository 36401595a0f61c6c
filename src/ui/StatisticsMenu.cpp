/*
 * Turns saved statistics into text for the window's labels. A fixed table pairs each caption with
 * a function that loads its value and formats it through the helpers for gold, durations, dates
 * and counts. Show calls those functions and fills the labels by position before the window
 * appears, so the text is as old as the last opening.
 */
#include "ui/StatisticsMenu.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/WallClock.h"
#include "util/RT.h"

namespace gf {

namespace {

// Amounts past what the short form takes are counted in millions, as the short form counts a billion.
std::string gold(std::int64_t amount) {
    // Negative amounts show as 0. The limit guards the narrowing cast: 2,147,483,647 still fits
    // and gives "$2147.48M".
    if (amount <= std::numeric_limits<std::int32_t>::max())
        return '$' + RT::ShorthandInt(static_cast<std::int32_t>(std::max<std::int64_t>(amount, 0)));
    // Whole millions only, the remainder dropped by integer division: 2,147,483,648 gives
    // "$2,147M".
    return '$' + RT::FormatNumber(static_cast<double>(amount / 1'000'000), 0) + "M";
}

std::string duration(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // The remainders keep each unit within the next larger one, and only the two largest are
    // shown: 93,784 seconds give "1D 2H", 7,384 give "2H 3M" and 184 give "3M 4S".
    const std::int64_t days = seconds / 86'400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    char text[48];
    if (days > 0)
        std::snprintf(text, sizeof text, "%lldD %lldH", static_cast<long long>(days),
                      static_cast<long long>(hours));
    else if (hours > 0)
        std::snprintf(text, sizeof text, "%lldH %lldM", static_cast<long long>(hours),
                      static_cast<long long>(minutes));
    else
        std::snprintf(text, sizeof text, "%lldM %lldS", static_cast<long long>(minutes),
                      static_cast<long long>(seconds % 60));
    return text;
}

// A saved point in time as its local calendar date.
std::string date(std::int64_t ticks) {
    constexpr std::int64_t ticksPerDay = 86'400 * WallClock::ticksPerSecond;
    constexpr std::int64_t daysFromYearOneTo1970 = 719'162;
    // Beyond the calendar's years, a tampered date shows as unknown rather than as nonsense.
    constexpr std::int64_t lastDay = 3'652'058;  // 31 December 9999
    // Whole days since 1 January of year 1, the time of day dropped: day 719,162 becomes
    // 1970-01-01 and day 719,193 becomes 1970-02-01.
    const std::int64_t day = ticks / ticksPerDay;
    if (ticks < 0 || day > lastDay) return "?";
    const std::chrono::year_month_day civil{
        std::chrono::sys_days{std::chrono::days{day - daysFromYearOneTo1970}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(civil.year()),
                  static_cast<unsigned>(civil.month()), static_cast<unsigned>(civil.day()));
    return text;
}

std::int64_t sum(const SaveKey<std::int64_t>& key) {
    return SD::Load(key, std::int64_t{0});
}
std::string countText(const SaveKey<std::int32_t>& key) {
    // A negative saved count shows as 0.
    return std::to_string(std::max(SD::Load(key, 0), 0));
}

}  // namespace

const std::vector<StatisticsMenu::Figure>& StatisticsMenu::figures() {
    // Built once, on first use; the entries hold functions rather than texts, so each call loads
    // the save again.
    static const std::vector<Figure> all = {
        {"TIME PLAYED", true, [] { return duration(sum(SD::KEY_STATS_TIMEPLAYED)); }},
        {"PLAYING SINCE", true,
         [] {
             return SD::Exists(SD::KEY_STATS_STARTDATE) ? date(sum(SD::KEY_STATS_STARTDATE))
                                                        : std::string("TODAY");
         }},
        {"GOLD EARNED", false, [] { return gold(sum(SD::KEY_STATS_GOLDEARNED)); }},
        {"BEST GOLD/S", false, [] { return gold(SD::Load(SD::KEY_STATS_BESTGPS, 0)) + "/S"; }},
        {"MINES BOUGHT", false, [] { return countText(SD::KEY_STATS_MINES); }},
        {"FORGE LEVELS", false, [] { return countText(SD::KEY_STATS_FORGELEVELS); }},
        {"CARDS DRAWN", false, [] { return countText(SD::KEY_STATS_CARDS); }},
        {"ADS WATCHED", true, [] { return countText(SD::KEY_STATS_ADS); }},
        {"TIME-AWAY GOLD", false, [] { return gold(sum(SD::KEY_STATS_IDLEGOLD)); }},
    };
    return all;
}

void StatisticsMenu::Start() {
    Hide();
}

void StatisticsMenu::Show() {
    const auto& all = figures();
    // Stops at the shorter list, so a missing label leaves its figure out instead of reading past
    // the end.
    for (std::size_t i = 0; i < values.size() && i < all.size(); ++i) values[i]->text = all[i].shown();
    window->SetActive(true);
}

void StatisticsMenu::Hide() {
    window->SetActive(false);
}

}  // namespace gf
