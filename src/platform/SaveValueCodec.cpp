/*
 * Turns a save value into one SQLite integer or text cell and back. Writing pairs saveTypeName
 * with bindSaveValue, which spells lists and dictionaries as text first. Reading goes through
 * decodeSaveValue, which picks the decoder by the type word and gives nothing when the cell does
 * not fit. The word table, the SaveType values that index it and the decoder's case numbers must
 * keep one order.
 */
#include "platform/SaveValueCodec.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace gf {

namespace {

// The assert below checks only the count, so two swapped words would still compile and stored
// values would then be read as the wrong type.
constexpr std::string_view typeNames[] = {"bool", "int32", "int64", "boolList", "intDictionary"};
static_assert(std::size(typeNames) == std::variant_size_v<SaveValue>);

std::string encodeList(const std::vector<bool>& list) {
    std::string text;
    text.reserve(list.size());
    for (bool entry : list) text += entry ? '1' : '0';
    return text;
}

std::optional<SaveValue> decodeList(std::string_view text) {
    std::vector<bool> list;
    list.reserve(text.size());
    for (char c : text) {
        if (c != '0' && c != '1') return std::nullopt;
        list.push_back(c == '1');
    }
    return list;
}

std::string encodeDictionary(const IntDictionary& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        if (!text.empty()) text += ',';
        text += std::to_string(key) + ':' + std::to_string(value);
    }
    return text;
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" yields 12 but fails the end
    // test, and 2147483648 fails as out of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<SaveValue> decodeDictionary(std::string_view text) {
    IntDictionary dictionary;
    while (!text.empty()) {
        // For "3:4,5:-6" the comma is at 3, so "3:4" is taken and "5:-6" is left for the next
        // round. With no comma, substr takes all that remains.
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        const auto key = parseInt32(entry.substr(0, colon));
        const auto value = parseInt32(entry.substr(colon + 1));
        if (!key || !value || !dictionary.emplace(*key, *value)) return std::nullopt;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        // Refuses a trailing comma, as in "3:4,". Text that is empty from the start skips the loop
        // and gives an empty dictionary.
        if (text.empty()) return std::nullopt;
    }
    return dictionary;
}

}  // namespace

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string_view saveTypeName(SaveType type) {
    return typeNames[static_cast<std::size_t>(type)];
}

void bindSaveValue(sqlite3_stmt* statement, int index, const SaveValue& value, std::string& text) {
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, bool>) {
                sqlite3_bind_int(statement, index, held ? 1 : 0);
            } else if constexpr (std::is_same_v<Held, std::int32_t> || std::is_same_v<Held, std::int64_t>) {
                sqlite3_bind_int64(statement, index, held);
            } else {
                if constexpr (std::is_same_v<Held, std::vector<bool>>)
                    text = encodeList(held);
                else
                    text = encodeDictionary(held);
                // An empty std::string still has a non-null pointer, so an empty list is stored as
                // empty text, not as NULL, which would not decode.
                bindText(statement, index, text);
            }
        },
        value);
}

std::optional<SaveValue> decodeSaveValue(std::string_view type, sqlite3_stmt* row, int column) {
    // Read before the other column calls: they may convert the value, and SQLite leaves the type
    // undefined after a conversion.
    const int storage = sqlite3_column_type(row, column);
    const std::int64_t number = sqlite3_column_int64(row, column);
    const auto* raw = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    const std::string_view text = raw ? std::string_view(raw, sqlite3_column_bytes(row, column)) : "";
    // An unknown word gives 5, which matches no case, so nothing is returned.
    const auto held = std::find(std::begin(typeNames), std::end(typeNames), type) - std::begin(typeNames);
    switch (held) {
        case 0:
            if (storage == SQLITE_INTEGER && (number == 0 || number == 1)) return number == 1;
            break;
        case 1:
            if (storage == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX)
                return static_cast<std::int32_t>(number);
            break;
        case 2:
            if (storage == SQLITE_INTEGER) return number;
            break;
        case 3:
            if (storage == SQLITE_TEXT) return decodeList(text);
            break;
        case 4:
            if (storage == SQLITE_TEXT) return decodeDictionary(text);
            break;
    }
    return std::nullopt;
}

}  // namespace gf
