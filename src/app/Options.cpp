/*
 * Turns the argument list into Options, or into an error message, and lays out the help text. Both
 * walk the same tables of rows and rules, so neither names an option's spelling itself. Parsing
 * stops at the first bad argument; the rules between options are checked only after the whole list
 * has been read, because options may come in any order. The date helpers serve parseLocalTime,
 * which the --now row calls back into from the table.
 */
#include "app/Options.h"

#include <algorithm>
#include <utility>

#include "app/OptionTable.h"

namespace gf {

namespace {
// The width of the names' column: help text starts after 23 characters, which leaves 56 of the 79
// for it.
constexpr std::size_t helpColumn = 23;
constexpr std::size_t lineWidth = 79;

// The words of text in lines of lineWidth at most, each indented by indent spaces.
std::string wrapped(const std::string& text, std::size_t indent) {
    std::string lines, line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the space before the word. The test for an empty line lets a word longer than
        // the width stand on its own line unbroken, and avoids an empty line before it.
        if (!line.empty() && indent + line.size() + 1 + word.size() > lineWidth) {
            lines += std::string(indent, ' ') + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    // A line is moved to lines only when the next word does not fit, so the last one is still
    // waiting here.
    return lines + std::string(indent, ' ') + line + "\n";
}

// Days from 0001-01-01 to the date in the proleptic Gregorian calendar.
std::int64_t daysFromYear1(int year, int month, int day) {
    // Years are counted from March, which puts the leap day at the very end: January and February
    // belong to the year before.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = (month + 9) % 12;
    // Gives the days before the month without a table: April (1) gives 155 / 5 = 31, May (2) gives
    // 308 / 5 = 61.
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 306 days from 0000-03-01, where the count starts, to 0001-01-01.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Digits only, so a sign or blank inside a date is refused.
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
    // The length is tested first, which keeps the fixed positions after it inside the text.
    if ((text.size() != 16 && text.size() != 19) || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || (text.size() == 19 && text[16] != ':'))
        return std::nullopt;
    auto year = field(text, 0, 4), month = field(text, 5, 2), day = field(text, 8, 2);
    auto hour = field(text, 11, 2), minute = field(text, 14, 2);
    auto second = text.size() == 19 ? field(text, 17, 2) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be known to be 1 to 12 before it indexes monthDays.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
    const int daysInMonth = monthDays[*month - 1] + (*month == 2 && leapYear(*year) ? 1 : 0);
    if (*day > daysInMonth || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const std::int64_t seconds =
        daysFromYear1(*year, *month, *day) * 86400 + *hour * 3600 + *minute * 60 + *second;
    // Ten million ticks a second, counted from 0001-01-01T00:00: one minute past that is
    // 600000000.
    return seconds * 10'000'000;
}

std::string usageText() {
    std::string text = "Usage: goldforge [options]\n" + programSummary() + "\n\n";
    for (const OptionRow& row : optionRows()) {
        std::string names = "  " + (row.alias.empty() ? "" : row.alias + ", ") + row.name;
        if (!row.placeholder.empty()) names += " " + row.placeholder;
        // The wrapped text begins with 23 blanks, and a name that leaves two of them free
        // overwrites the first ones.
        std::string help = wrapped(row.help, helpColumn);
        // A long name takes a line of its own, so the help column stays straight.
        if (names.size() + 2 <= helpColumn)
            help.replace(0, names.size(), names);
        else
            help = names + "\n" + help;
        text += help;
    }
    for (const HelpNote& note : helpNotes()) text += "\n" + note.heading + ":\n" + wrapped(note.text, 2);
    return text;
}

// The list must not contain the program's own name, which would be an unknown argument.
ParseResult parseOptions(const std::vector<std::string>& args) {
    Options options;
    auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
    const auto& rows = optionRows();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const OptionRow& r) {
            // Without the check for an empty alias, an empty argument would match the first row
            // that has none.
            return arg == r.name || (!r.alias.empty() && arg == r.alias);
        });
        if (row == rows.end()) return fail("unknown argument '" + arg + "'");
        if (row->value == OptionRow::Value::None) {
            row->read(options, {});
            continue;
        }
        if (i + 1 == args.size()) return fail(arg + " needs " + row->needs);
        const std::string& value = args[++i];
        // A path that looks like an option is almost surely a forgotten value: "--save --headless".
        if (row->value == OptionRow::Value::Path && (value.empty() || value.starts_with("--")))
            return fail(arg + " needs " + row->needs + (value.empty() ? "" : ", not '" + value + "'"));
        if (!row->read(options, value)) return fail(arg + ": '" + value + "' " + row->refusal);
    }
    // Help and version skip the rules, so "--headless --help" works without --seconds.
    if (options.help || options.version) return {options, {}};
    for (const OptionRule& rule : optionRules())
        if (rule.broken(options)) return fail(rule.error);
    return {options, {}};
}

}  // namespace gf
