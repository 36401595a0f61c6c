/*
 * Holds the command line as data: rows for the options, rules between them, and notes printed
 * after them. Small parsers turn a value's text into a number, a range or a renderer, and give
 * nothing when the text does not fit. Factories wrap a member pointer, with a parser where one is
 * needed, into the read function of a row, so a row knows both its wording and the Options field
 * it fills. parseOptions runs read for each argument in turn and checks the rules only afterwards,
 * on the filled Options. The tables are built on first use and then stay unchanged.
 */
#include "app/OptionTable.h"

#include <charconv>
#include <cmath>

namespace gf {

namespace {
using Value = OptionRow::Value;

// Shared by --seconds and --away, so the ceiling maxSeconds (315576000) holds for the plain
// number, whatever its unit is.
std::optional<double> parseNonNegative(const std::string& text) {
    double value = 0;
    // from_chars ignores the locale and skips no leading blanks, so "7.5" reads the same on any
    // machine and " 7.5" is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "10s" stops at the "s". from_chars also reads "inf" and
    // "nan", and a NaN passes both range comparisons, so isfinite has to be asked as well.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
        value > maxSeconds)
        return std::nullopt;
    return value;
}

// Also the number reader behind --seeds and --jobs, so a change in what it accepts changes those
// options too.
std::optional<std::uint32_t> parseSeed(const std::string& text) {
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A minus sign is no part of an unsigned number here, so "-1" fails instead of wrapping round.
    // 4294967296 is one too many for 32 bits and comes back as an error in ec; empty text is an
    // error too.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Makes the read function of an option without a value. The member pointer is captured by value,
// so the function stays usable after flag returns.
auto flag(bool Options::*field) {
    // The assignment yields true, which doubles as the answer "accepted": a flag is never refused.
    return [field](Options& options, const std::string&) { return options.*field = true; };
}

// Makes the read function of a path option. It takes any text and does not look at the disk;
// parseOptions has already turned away an empty value or one that starts with "--". Path rows
// therefore carry no refusal text.
auto path(std::optional<std::filesystem::path> Options::*field) {
    return [field](Options& options, const std::string& value) {
        options.*field = value;
        return true;
    };
}

// Stores what parse makes of the value; refused when it makes nothing.
template <typename T, typename Parse>
auto parsed(std::optional<T> Options::*field, Parse parse) {
    // parse is copied into the function, which outlives this call inside the static table.
    return [field, parse](Options& options, const std::string& value) {
        // The field is overwritten before the result is judged. A refused value leaves it empty,
        // which does no harm because parseOptions then returns no Options at all; an option given
        // twice keeps its last value.
        options.*field = parse(value);
        return (options.*field).has_value();
    };
}

// "A-B" with A <= B, and no more seeds than a sweep lists.
std::optional<std::pair<std::uint32_t, std::uint32_t>> parseSeedRange(const std::string& text) {
    // The first dash splits the text. "1-8" gives "1" and "8"; "1-2-3" leaves "2-3" for the second
    // number, which parseSeed refuses, and "-5" leaves an empty first number.
    const auto dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto first = parseSeed(text.substr(0, dash)), last = parseSeed(text.substr(dash + 1));
    // The order of the tests matters: both numbers must exist before they are read, and first must
    // not exceed last before the unsigned subtraction, which would wrap otherwise. The difference
    // is one less than the count, hence >=: 1-10000 differs by 9999 and passes as 10000 seeds,
    // while 0-10000 is refused.
    if (!first || !last || *first > *last || *last - *first >= maxSweepSeeds) return std::nullopt;
    return std::pair{*first, *last};
}

// Builds on parseSeed, so signs, fractions and trailing text are already refused. Zero is refused
// too, since a sweep with no game at a time would not advance; the bounds are repeated in the
// refusal text of --jobs.
std::optional<unsigned> parseJobs(const std::string& text) {
    const auto jobs = parseSeed(text);
    if (!jobs || *jobs < 1 || *jobs > 1024) return std::nullopt;
    return *jobs;
}

// The match is exact and case-sensitive. A new kind has to be added here and in the choices,
// needs, refusal and help texts of the --renderer row, which are separate strings.
std::optional<RendererKind> parseRenderer(const std::string& text) {
    if (text == "software") return RendererKind::Software;
    if (text == "gpu") return RendererKind::Gpu;
    return std::nullopt;
}
}  // namespace

// The rows are in the order usageText prints them. A row whose value is None takes no argument
// after it; the others need a needs text, and those whose read can refuse also need a refusal,
// which is put straight after the quoted value: "--seed: 'x' is not a whole number from 0 to
// 4294967295".
const std::vector<OptionRow>& optionRows() {
    // Built once, on the first call, so the references handed out stay valid while the program
    // runs. Designated initializers must follow the order of the members in OptionRow, and members
    // left out keep their defaults.
    static const std::vector<OptionRow> rows = {
        {.name = "--save",
         .value = Value::Path,
         .placeholder = "PATH",
         .needs = "a file path",
         .help = "use this save file (default: $XDG_DATA_HOME/goldforge/save.db); one game at a time "
                 "plays a save",
         .read = path(&Options::save)},
        {.name = "--headless",
         .help = "run without a window or sound, as fast as the machine allows",
         .read = flag(&Options::headless)},
        {.name = "--seconds",
         .value = Value::Text,
         .placeholder = "N",
         .needs = "a number of seconds",
         .refusal = "is not a number of seconds from 0 to " +
                    std::to_string(static_cast<long long>(maxSeconds)) + " (ten years)",
         .help = "stop after N seconds of game time, up to ten years (required with --headless and "
                 "--screenshot)",
         .read = parsed(&Options::seconds, parseNonNegative)},
        {.name = "--seed",
         .value = Value::Text,
         .placeholder = "S",
         .needs = "a whole number",
         .refusal = "is not a whole number from 0 to 4294967295",
         .help = "seed the game's random generator (repeatable runs)",
         .read = parsed(&Options::seed, parseSeed)},
        {.name = "--screenshot",
         .value = Value::Path,
         .placeholder = "FILE",
         .needs = "a PNG file path",
         .help = "write what the screen shows after --seconds N as a PNG file",
         .read = path(&Options::screenshot)},
        {.name = "--renderer",
         .value = Value::Text,
         .placeholder = "KIND",
         .needs = "'software' or 'gpu'",
         .refusal = "is neither 'software' nor 'gpu'",
         .choices = {"software", "gpu"},
         .help = "draw with 'software' (SDL's own) or 'gpu' (accelerated); by default the game finds out "
                 "once whether there is a real GPU",
         .read = parsed(&Options::renderer, parseRenderer)},
        {.name = "--cards",
         .value = Value::Path,
         .placeholder = "PATH",
         .needs = "a card list file path",
         .help = "deal this card list instead of the built-in one (for designers)",
         .read = path(&Options::cards)},
        {.name = "--now",
         .value = Value::Text,
         .placeholder = "YYYY-MM-DDTHH:MM[:SS]",
         .needs = "a local time such as 2026-03-01T08:30",
         .refusal = "is not a local time of the form YYYY-MM-DDTHH:MM[:SS]",
         .help = "headless: the local time the run starts at (default: now); the run's clock then moves "
                 "with game time, so runs repeat",
         .read = parsed(&Options::now, parseLocalTime)},
        {.name = "--away",
         .value = Value::Text,
         .placeholder = "MINUTES",
         .needs = "a number of minutes",
         .refusal = "is not a number of minutes (0 or more)",
         .help = "headless: the game was left that many minutes before the start (a decimal such as "
                 "7.5), so the start pays for the time away",
         .read = parsed(&Options::awayMinutes, parseNonNegative)},
        {.name = "--play-away",
         .help = "headless: turn on PLAY TIME AWAY in the save, so that time away is played frame by frame "
                 "(up to a day) instead of estimated",
         .read = flag(&Options::playAway)},
        {.name = "--ads",
         .help = "headless: simulated ads that the autoplayer can watch",
         .read = flag(&Options::ads)},
        {.name = "--ads-fail", .help = "every ad fails to show", .read = flag(&Options::adsFail)},
        {.name = "--report",
         .value = Value::Path,
         .placeholder = "FILE",
         .needs = "a PNG file path",
         .help = "headless: write a chart of the run's economy as a PNG file (with --seeds, of the whole "
                 "sweep)",
         .read = path(&Options::report)},
        {.name = "--timeline",
         .value = Value::Path,
         .placeholder = "FILE",
         .needs = "a CSV file path (a folder with --seeds)",
         .help = "headless: write every purchase, grant of gold and minute's income as CSV rows "
                 "(seconds,kind,what,amount,gold); with --seeds FILE is a folder, and each seed writes "
                 "FILE/seed-N.csv",
         .read = path(&Options::timeline)},
        {.name = "--seeds",
         .value = Value::Text,
         .placeholder = "A-B",
         .needs = "a range of seeds such as 1-8",
         .refusal = "is not a range A-B of whole numbers with A at most B, " + std::to_string(maxSweepSeeds) +
                    " seeds at most",
         .help = "headless: a sweep; each seed from A to B plays its own new game and prints its summary, "
                 "with a seed field, in seed order",
         .read = parsed(&Options::seeds, parseSeedRange)},
        {.name = "--save-dir",
         .value = Value::Path,
         .placeholder = "DIR",
         .needs = "a folder path",
         .help = "the sweep's saves, DIR/seed-N.db, which must not be there yet",
         .read = path(&Options::saveDir)},
        {.name = "--jobs",
         .value = Value::Text,
         .placeholder = "J",
         .needs = "a number of games at a time",
         .refusal = "is not a number of games at a time from 1 to 1024",
         .help = "games of the sweep at a time (default: the machine's cores)",
         .read = parsed(&Options::jobs, parseJobs)},
        {.name = "--export",
         .value = Value::Path,
         .placeholder = "FILE",
         .needs = "a file path",
         .help = "write a copy of the save to FILE, to carry it to another machine",
         .read = path(&Options::exportTo)},
        {.name = "--import",
         .value = Value::Path,
         .placeholder = "FILE",
         .needs = "a file path",
         .help = "make FILE the save; the current save is kept beside it",
         .read = path(&Options::importFrom)},
        {.name = "--dev",
         .help = "developer mode: the S key takes screenshots, and a control on the bottom board boosts "
                 "everything for an hour",
         .read = flag(&Options::dev)},
        {.name = "--autoplay",
         .help = "a steady player plays: draws cards and buys abilities and costumes out of plenty, levels "
                 "the forge when it falls behind, otherwise buys the next mine; it also clicks the full "
                 "special bar, rings the bell and watches the ads it is offered",
         .read = flag(&Options::autoplay)},
        {.name = "--verbose",
         .help = "also print the start-up details, the ad service's and the renderer probe's lines, and "
                 "when the first frame showed",
         .read = flag(&Options::verbose)},
        {.name = "--help", .alias = "-h", .help = "show this help and exit", .read = flag(&Options::help)},
        {.name = "--version", .help = "show the version and exit", .read = flag(&Options::version)},
    };
    return rows;
}

// Each broken function answers true when its rule is violated. parseOptions reports the first such
// rule, so the order decides the message: --seeds 1-8 alone breaks both the --headless and the
// --save-dir rule, and the user hears of --headless first.
const std::vector<OptionRule>& optionRules() {
    // The shared ending of the messages for --now, --away and --ads. It starts with a space
    // because the option's name is put directly before it, and it must stand before rules, whose
    // first construction reads it.
    static const std::string headlessOnly =
        " is for headless runs (the window always plays by the real clock and always has simulated ads)";
    // The functions capture nothing and look at Options alone, so checking them changes nothing
    // and can be repeated. An optional field counts as given when it holds a value, even if that
    // value is 0: --seconds 0 satisfies the first two rules.
    static const std::vector<OptionRule> rules = {
        {[](const Options& o) { return o.headless && !o.seconds; }, "--headless needs --seconds N"},
        {[](const Options& o) { return o.screenshot && !o.seconds; }, "--screenshot needs --seconds N"},
        {[](const Options& o) { return o.now && !o.headless; }, "--now" + headlessOnly},
        {[](const Options& o) { return o.awayMinutes && !o.headless; }, "--away" + headlessOnly},
        {[](const Options& o) { return o.ads && !o.headless; }, "--ads" + headlessOnly},
        {[](const Options& o) { return o.playAway && !o.headless; },
         "--play-away is for headless runs (the window turns it on in its settings)"},
        {[](const Options& o) { return o.headless && o.screenshot; },
         "--screenshot needs the window; leave out --headless"},
        {[](const Options& o) { return o.report && !o.headless; },
         "--report is for headless runs; add --headless"},
        {[](const Options& o) { return o.timeline && !o.headless; },
         "--timeline is for headless runs; add --headless"},
        {[](const Options& o) { return o.seeds && !o.headless; },
         "--seeds is for headless runs; add --headless"},
        {[](const Options& o) { return o.seeds && !o.saveDir; },
         "--seeds needs --save-dir DIR, where each seed plays a new game"},
        {[](const Options& o) { return o.seeds && (o.seed || o.save); },
         "--seeds gives each game its seed and its save: leave out --seed and --save"},
        {[](const Options& o) { return o.saveDir && !o.seeds; },
         "--save-dir is for a sweep; add --seeds A-B"},
        {[](const Options& o) { return o.jobs && !o.seeds; }, "--jobs is for a sweep; add --seeds A-B"},
        {[](const Options& o) { return o.exportTo && o.importFrom; },
         "--export and --import are two runs; give one"},
        {[](const Options& o) {
             // Options that need --headless, such as --now or --report, are not listed: without
             // --headless an earlier rule has already failed, and with it this one does.
             return (o.exportTo || o.importFrom) &&
                    (o.headless || o.seconds || o.screenshot || o.seed || o.cards || o.dev);
         },
         "--export and --import only copy the save: give --save PATH at most beside them"},
    };
    return rules;
}

// usageText prints these after the options, adding the colon to each heading itself and wrapping
// the text, so neither colons nor line breaks belong in the strings.
const std::vector<HelpNote>& helpNotes() {
    static const std::vector<HelpNote> notes = {
        {"Headless runs on a player's save",
         "A headless run stores the time it ends by its own clock, and when its last ad was watched: on "
         "a player's own save, a long headless run means the next windowed start pays nothing for time "
         "away and offers the boost ad later. Use --save for such runs."},
        {"Exit status",
         "0 when the run ends as asked; 1 when the save cannot be kept or the game stops on an error; 2 "
         "for a wrong argument or a path that cannot be used; 128+N when signal N (SIGINT, SIGTERM or "
         "SIGHUP) ended the run, which saves and backs up as a quit does first."},
    };
    return notes;
}

// usageText puts this on a line of its own below the usage line without wrapping it, so it should
// stay short enough for one.
const std::string& programSummary() {
    static const std::string summary =
        "Dwarves dig, the train hauls, the forge master hammers: an idle mining game.";
    return summary;
}

}  // namespace gf
