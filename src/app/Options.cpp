#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace gf {

namespace {
// The options that take a file path, and the kind of file each wants.
struct PathOption {
    const char* name;
    const char* what;
    std::optional<std::filesystem::path> Options::*field;
};
const PathOption pathOptions[] = {
    {"--save", "a file path", &Options::save},
    {"--cards", "a card list file path", &Options::cards},
    {"--screenshot", "a PNG file path", &Options::screenshot},
    {"--report", "a PNG file path", &Options::report},
    {"--timeline", "a CSV file path", &Options::timeline},
    {"--export", "a file path", &Options::exportTo},
    {"--import", "a file path", &Options::importFrom},
};

std::optional<double> parseNonNegative(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
        value > maxSeconds)
        return std::nullopt;
    return value;
}

// A path that looks like an option is almost surely a forgotten value: "--save --headless".
bool looksLikeOption(const std::string& text) {
    return text.starts_with("--");
}

std::optional<std::uint32_t> parseSeed(const std::string& text) {
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
// Days from 0001-01-01 to the date in the proleptic Gregorian calendar.
std::int64_t daysFromYear1(int year, int month, int day) {
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = (month + 9) % 12;
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 306 days from 0000-03-01, where the count starts, to 0001-01-01.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::optional<int> field(const std::string& text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
}  // namespace

std::optional<std::int64_t> parseLocalTime(const std::string& text) {
    if ((text.size() != 16 && text.size() != 19) || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || (text.size() == 19 && text[16] != ':'))
        return std::nullopt;
    auto year = field(text, 0, 4), month = field(text, 5, 2), day = field(text, 8, 2);
    auto hour = field(text, 11, 2), minute = field(text, 14, 2);
    auto second = text.size() == 19 ? field(text, 17, 2) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
    const int daysInMonth = monthDays[*month - 1] + (*month == 2 && leapYear(*year) ? 1 : 0);
    if (*day > daysInMonth || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const std::int64_t seconds =
        daysFromYear1(*year, *month, *day) * 86400 + *hour * 3600 + *minute * 60 + *second;
    return seconds * 10'000'000;
}

std::string usageText() {
    return "Usage: goldforge [options]\n"
           "Dwarves dig, the train hauls, the forge master hammers: an idle mining game.\n"
           "\n"
           "  --save PATH          use this save file (default: $XDG_DATA_HOME/goldforge/save.db);\n"
           "                       one game at a time plays a save\n"
           "  --headless           run without a window or sound, as fast as the machine allows\n"
           "  --seconds N          stop after N seconds of game time, up to ten years (required\n"
           "                       with --headless and --screenshot)\n"
           "  --seed S             seed the game's random generator (repeatable runs)\n"
           "  --screenshot FILE    write what the screen shows after --seconds N as a PNG file\n"
           "  --renderer KIND      draw with 'software' (SDL's own) or 'gpu' (accelerated); by\n"
           "                       default the game finds out once whether there is a real GPU\n"
           "  --cards PATH         deal this card list instead of the built-in one (for designers)\n"
           "  --now YYYY-MM-DDTHH:MM[:SS]\n"
           "                       headless: the local time the run starts at (default: now);\n"
           "                       the run's clock then moves with game time, so runs repeat\n"
           "  --away MINUTES       headless: the game was left that many minutes before the start\n"
           "                       (a decimal such as 7.5), so the start pays for the time away\n"
           "  --ads                headless: simulated ads that the autoplayer can watch\n"
           "  --ads-fail           every ad fails to show\n"
           "  --report FILE        headless: write a chart of the run's economy as a PNG file\n"
           "  --timeline FILE      headless: write every purchase, grant of gold and minute's\n"
           "                       income as CSV rows (seconds,kind,what,amount,gold)\n"
           "  --export FILE        write a copy of the save to FILE, to carry it to another machine\n"
           "  --import FILE        make FILE the save; the current save is kept beside it\n"
           "  --dev                developer mode: the S key takes screenshots, and a control on\n"
           "                       the bottom board boosts everything for an hour\n"
           "  --autoplay           a steady player plays: draws cards and buys abilities and\n"
           "                       costumes out of plenty, levels the forge when it falls\n"
           "                       behind, otherwise buys the next mine; it also clicks the full\n"
           "                       special bar, rings the bell and watches the ads it is offered\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "A headless run stores the time it ends by its own clock, and when its last ad was\n"
           "watched: on a player's own save, a long headless run means the next windowed start\n"
           "pays nothing for time away and offers the boost ad later. Use --save for such runs.\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    Options options;
    auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (const auto path = std::find_if(std::begin(pathOptions), std::end(pathOptions),
                                           [&](const PathOption& option) { return arg == option.name; });
            path != std::end(pathOptions)) {
            const std::string* v = value();
            if (!v || v->empty() || looksLikeOption(*v))
                return fail(arg + " needs " + path->what +
                            (v && !v->empty() ? ", not '" + *v + "'" : std::string()));
            options.*(path->field) = *v;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--seconds") {
            const std::string* v = value();
            if (!v) return fail("--seconds needs a number of seconds");
            options.seconds = parseNonNegative(*v);
            if (!options.seconds)
                return fail("--seconds: '" + *v + "' is not a number of seconds from 0 to " +
                            std::to_string(static_cast<long long>(maxSeconds)) + " (ten years)");
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v) return fail("--seed needs a whole number");
            options.seed = parseSeed(*v);
            if (!options.seed) return fail("--seed: '" + *v + "' is not a whole number from 0 to 4294967295");
        } else if (arg == "--now") {
            const std::string* v = value();
            if (!v) return fail("--now needs a local time such as 2026-03-01T08:30");
            options.now = parseLocalTime(*v);
            if (!options.now)
                return fail("--now: '" + *v + "' is not a local time of the form YYYY-MM-DDTHH:MM[:SS]");
        } else if (arg == "--away") {
            const std::string* v = value();
            if (!v) return fail("--away needs a number of minutes");
            options.awayMinutes = parseNonNegative(*v);
            if (!options.awayMinutes)
                return fail("--away: '" + *v + "' is not a number of minutes (0 or more)");
        } else if (arg == "--ads") {
            options.ads = true;
        } else if (arg == "--ads-fail") {
            options.adsFail = true;
        } else if (arg == "--renderer") {
            const std::string* v = value();
            if (!v) return fail("--renderer needs 'software' or 'gpu'");
            if (*v == "software")
                options.renderer = RendererKind::Software;
            else if (*v == "gpu")
                options.renderer = RendererKind::Gpu;
            else
                return fail("--renderer: '" + *v + "' is neither 'software' nor 'gpu'");
        } else {
            return fail("unknown argument '" + arg + "'");
        }
    }
    if (options.help || options.version) return {options, {}};
    if (options.headless && !options.seconds) return fail("--headless needs --seconds N");
    if (options.screenshot && !options.seconds) return fail("--screenshot needs --seconds N");
    for (auto [given, name] :
         {std::pair{options.now.has_value(), "--now"}, std::pair{options.awayMinutes.has_value(), "--away"},
          std::pair{options.ads, "--ads"}})
        if (given && !options.headless)
            return fail(std::string(name) +
                        " is for headless runs (the window always plays by the real clock"
                        " and always has simulated ads)");
    if (options.headless && options.screenshot)
        return fail("--screenshot needs the window; leave out --headless");
    if (options.report && !options.headless) return fail("--report is for headless runs; add --headless");
    if (options.timeline && !options.headless) return fail("--timeline is for headless runs; add --headless");
    if (options.exportTo && options.importFrom) return fail("--export and --import are two runs; give one");
    if ((options.exportTo || options.importFrom) &&
        (options.headless || options.seconds || options.screenshot || options.seed || options.cards ||
         options.dev))
        return fail("--export and --import only copy the save: give --save PATH at most beside them");
    return {options, {}};
}

}  // namespace gf
