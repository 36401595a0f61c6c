/*
 * Reads a timeline's CSV text back into rows, checking the header and then each line. The first
 * bad line ends the reading with its number in the error, and the rows before it stay in the
 * result.
 */
#include "app/TimelineRows.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace gf {

namespace {
// The whole text must be the number: "12x" and an empty field both fail.
template <class Number>
bool number(const std::string& text, Number& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseRow(const std::string& line, TimelineRow& row) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    // A trailing empty field is not produced by getline, so "1,a,b,2," has four fields and is
    // refused.
    if (fields.size() != 5 || fields[1].empty() || fields[2].empty()) return false;
    row.kind = fields[1];
    row.what = fields[2];
    // from_chars accepts "inf" and "nan" for a double, hence the finite test.
    return number(fields[0], row.seconds) && std::isfinite(row.seconds) && number(fields[3], row.amount) &&
           number(fields[4], row.gold);
}
}  // namespace

TimelineRead readTimeline(std::istream& in) {
    TimelineRead read;
    std::string line;
    if (!std::getline(in, line) || line != "seconds,kind,what,amount,gold") {
        read.error = "line 1: not the header seconds,kind,what,amount,gold";
        return read;
    }
    for (long number = 2; std::getline(in, line); ++number) {
        TimelineRow row;
        if (!parseRow(line, row)) {
            read.error = "line " + std::to_string(number) + ": not a row of five fields: '" + line + "'";
            return read;
        }
        read.rows.push_back(std::move(row));
    }
    return read;
}

}  // namespace gf
