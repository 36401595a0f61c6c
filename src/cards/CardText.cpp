/*
 * Fills a card's value into its description and then upper-cases the result. That order matters,
 * as the lower-case placeholder would no longer be found afterwards. Name matching folds A to Z
 * alone; other bytes must be equal.
 */
#include "cards/CardText.h"

#include <algorithm>

#include "util/RT.h"

namespace gf {

namespace {
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string CardText::withValue(std::string description, const std::string& value) {
    constexpr std::string_view placeholder = "{value}";
    // The search resumes behind the inserted value, so a value containing the placeholder cannot
    // loop forever.
    for (std::size_t at = description.find(placeholder); at != std::string::npos;
         at = description.find(placeholder, at + value.size()))
        description.replace(at, placeholder.size(), value);
    return description;
}

std::string CardText::plain(const Card& card) {
    return RT::ToUpperAscii(withValue(card.Description, std::to_string(card.Value)));
}

std::string CardText::shorthand(const Card& card) {
    return RT::ToUpperAscii(withValue(card.Description, RT::ShorthandInt(card.Value)));
}

bool CardText::sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace gf
