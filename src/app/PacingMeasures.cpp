/*
 * Reduces a seed's timeline to a few pacing figures and sets the figures of several seeds side by
 * side in a Markdown table. measurePacing goes through the rows once, carrying the last purchase,
 * the latest moment and the income so far, and settles the unfinished wait and hour after the
 * loop. pacingTable passes each figure through one line builder, where infinity means a moment
 * never reached and NaN a figure that does not exist.
 */
#include "app/PacingMeasures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace gf {

namespace {
constexpr double hour = 3600, firstHours = 4 * hour;
constexpr double grantWindow = 600, grantWorth = 1800;

// Missing figures (NaN) take no part; a moment never reached is infinitely late.
double median(std::vector<double> values) {
    // NaN has to go before the sort, since it has no order that std::sort could use.
    std::erase_if(values, [](double v) { return std::isnan(v); });
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // With an even count the two middle values are averaged, so one infinite middle value makes
    // the median "never".
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string formatted(const char* format, double value) {
    if (std::isinf(value)) return "never";
    if (std::isnan(value)) return "n/a";
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The hour's income against the hour before's; nothing when either is missing or the first is nil.
std::optional<double> growth(const SeedPacing& s, std::size_t h) {
    // Hours count from 1, so h = 2 compares entries 1 and 0. The bounds are tested before the
    // entry is read.
    if (h < 2 || h > s.hourlyIncome.size() || s.hourlyIncome[h - 2] <= 0) return std::nullopt;
    return s.hourlyIncome[h - 1] / s.hourlyIncome[h - 2];
}
}  // namespace

// The rows are expected in order of time: waits are differences to the purchase before, and a
// grant is weighed against income rows already read.
SeedPacing measurePacing(const SeedTimeline& timeline) {
    SeedPacing s;
    s.seed = timeline.seed;
    double lastPurchase = 0, end = 0;
    std::vector<std::pair<double, double>> minutes;  // each minute's end and its coffer income
    for (const TimelineRow& row : timeline.rows) {
        end = std::max(end, row.seconds);
        if (row.kind == "purchase") {
            if (row.what == "forge_level" && !s.firstForgeLevel) s.firstForgeLevel = row.seconds;
            // A wait that runs past the fourth hour counts up to its end.
            if (lastPurchase < firstHours)
                s.longestWait = std::max(s.longestWait, std::min(row.seconds, firstHours) - lastPurchase);
            lastPurchase = row.seconds;
        } else if (row.kind == "income") {
            minutes.emplace_back(row.seconds, static_cast<double>(row.amount));
            // Income is stamped at the end of its minute, so rounding up puts 3600 in hour 1 and
            // 3660 in hour 2. The row must be later than second 0 for h - 1 to be an entry.
            const auto h = static_cast<std::size_t>(std::ceil(row.seconds / hour));
            if (s.hourlyIncome.size() < h) s.hourlyIncome.resize(h, 0);
            s.hourlyIncome[h - 1] += static_cast<double>(row.amount);
        } else if (row.kind == "grant") {
            double before = 0;
            for (const auto& [at, income] : minutes)
                if (at > row.seconds - grantWindow) before += income;
            // After 1200 gold in ten minutes the rate is 2 a second, so a grant of 3600 has a
            // share of 3600 / (1800 * 2) = 1. The floor of 1 gold a second keeps early grants from
            // dividing by nearly nothing.
            const double share =
                static_cast<double>(row.amount) / (grantWorth * std::max(1.0, before / grantWindow));
            if (share > s.largestGrantShare) {
                s.largestGrantShare = share;
                s.largestGrant = static_cast<double>(row.amount);
                s.largestGrantAt = row.seconds;
            }
        } else if (row.kind == "complete") {
            s.complete = row.seconds;
        }
    }
    // Waiting for the next purchase until the fourth hour is out counts too.
    if (lastPurchase < firstHours)
        s.longestWait = std::max(s.longestWait, std::min(end, firstHours) - lastPurchase);
    // A last hour the run did not play to its end is no hour.
    if (!s.hourlyIncome.empty() && end < static_cast<double>(s.hourlyIncome.size()) * hour)
        s.hourlyIncome.pop_back();
    return s;
}

std::string pacingTable(const std::vector<SeedPacing>& seeds) {
    std::string table = "| Measure | Median | Worst seed | Every seed |\n|---|---|---|---|\n";
    // Adds one row. higherIsWorse picks the end of the scale that counts as worst: long waits are
    // bad, but so is low growth.
    auto line = [&](const std::string& name, const std::function<double(const SeedPacing&)>& value,
                    const char* format, bool higherIsWorse) {
        std::vector<double> values;
        std::string every;
        for (const SeedPacing& s : seeds) {
            values.push_back(value(s));
            every += (every.empty() ? "" : ", ") + formatted(format, values.back());
        }
        double worst = NAN;
        // Any number replaces the initial NaN; a NaN figure is passed over here but still listed
        // as "n/a".
        for (double v : values)
            if (!std::isnan(v) && (std::isnan(worst) || (higherIsWorse ? v > worst : v < worst))) worst = v;
        table += "| " + name + " | " + formatted(format, median(values)) + " | " + formatted(format, worst) +
                 " | " + every + " |\n";
    };
    // Infinity stays infinite when divided, so the hour figure below can use this too.
    auto minutes = [](std::optional<double> seconds) { return seconds ? *seconds / 60 : INFINITY; };
    line(
        "first forge level bought (minute)", [&](const SeedPacing& s) { return minutes(s.firstForgeLevel); },
        "%.1f", true);
    line(
        "longest wait between purchases, first 4 hours (minutes)",
        [](const SeedPacing& s) { return s.longestWait / 60; }, "%.1f", true);
    // The rows for hours 2 to 8 appear even for shorter runs, where growth gives nothing and the
    // cells read "n/a".
    for (std::size_t h = 2; h <= 8; ++h)
        line(
            "growth of hour " + std::to_string(h) + " over hour " + std::to_string(h - 1),
            [h](const SeedPacing& s) { return growth(s, h).value_or(NAN); }, "%.2f", false);
    line(
        "largest grant, in 30 minutes of the income before it",
        [](const SeedPacing& s) { return s.largestGrantShare; }, "%.2f", true);
    line(
        "everything bought (hour)", [&](const SeedPacing& s) { return minutes(s.complete) / 60; }, "%.1f",
        true);
    return table;
}

}  // namespace gf
