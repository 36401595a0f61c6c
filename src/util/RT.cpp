#include "util/RT.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace gf {

namespace {

// A number rounded to a fixed count of decimals: the digits of |value| * 10^decimals, with at least one
// integer digit and no leading zero beyond it.
struct FixedDigits {
    std::string digits;
    bool negative = false;
};

// Rounds the decimal spelled by `scientific` (std::to_chars' "-d.ddde+XX") to `decimals` decimals, halves
// away from zero. Rounding the decimal text rather than the binary value is what turns 1.05 into 1.1: the
// float nearest 1.05 lies just below it.
FixedDigits roundDecimal(std::string_view scientific, int decimals) {
    FixedDigits result;
    if (scientific.front() == '-') {
        result.negative = true;
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // Below one, the integer zero and the zeros after the point come first.
    std::string& digits = result.digits;
    digits.assign(static_cast<std::size_t>(std::max(0, -exponent)), '0');
    for (char c : scientific.substr(0, e))
        if (c != '.') digits.push_back(c);

    const std::size_t wanted = static_cast<std::size_t>(std::max(exponent, 0) + 1 + decimals);
    const bool roundUp = digits.size() > wanted && digits[wanted] >= '5';
    digits.resize(wanted, '0');
    if (roundUp) {
        std::size_t i = wanted;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    // No "-0": a value that rounds to zero shows without a sign.
    if (digits.find_first_not_of('0') == std::string::npos) result.negative = false;
    return result;
}

// The "0.#" and "0.##" patterns: up to `decimals` decimals, trailing zeros and a bare point dropped.
std::string compact(const FixedDigits& number, int decimals) {
    std::string_view digits = number.digits;
    std::string_view fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    std::string text = number.negative ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

std::string shortForm(std::int32_t value, float divisor, int decimals, std::string_view suffix) {
    const float quotient = static_cast<float>(value) / divisor;
    // Seven significant digits: what a single-precision quotient carries, and what it prints with.
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, quotient, std::chars_format::scientific, 6).ptr;
    std::string text = compact(roundDecimal({buffer, end}, decimals), decimals);
    text += suffix;
    return text;
}

}  // namespace

std::string RT::ShorthandInt(std::int32_t value) {
    // In 64 bits, so that the most negative value has an absolute value too: it shows as -2147.48M.
    const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(value));
    if (magnitude <= 999) return std::to_string(value);
    if (magnitude <= 999'999) return shortForm(value, 1000.0f, 1, "K");
    return shortForm(value, 1'000'000.0f, 2, "M");
}

std::string RT::FormatNumber(double value, int decimals) {
    // A rate read-out divides by a time; a zero time must not turn into garbage digits.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::max(decimals, 0);

    // The shortest text that reads back as the value, so 2.675 rounds as the 2.675 it was written as.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const FixedDigits number = roundDecimal({buffer, end}, decimals);

    std::string_view digits = number.digits;
    std::string_view integer = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string text = number.negative ? "-" : "";
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) text += ',';
        text += integer[i];
    }
    if (decimals > 0) {
        text += '.';
        text += digits.substr(integer.size());
    }
    return text;
}

std::string RT::BytesToMegabytes(std::uint64_t bytes) {
    const float megabytes = static_cast<float>(bytes) * 0.0009765625f * 0.0009765625f;
    return FormatNumber(megabytes, 2) + "MB";
}

std::string RT::ToUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string RT::AddSpacesNearUpper(std::string_view text) {
    if (text.empty()) return {};
    // ASCII capitals only, tested without the C locale: the names are ASCII, and no byte of a multi-byte
    // UTF-8 character may be split off.
    const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
    std::string result(1, text[0]);
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (isCapital(text[i]) && text[i - 1] != ' ') result += ' ';
        result += text[i];
    }
    return result;
}

}  // namespace gf
