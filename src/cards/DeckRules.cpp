/*
 * Checks a card list in steps: it finds the two cards that are drawn by name, then walks the list
 * once, testing each card and adding up the forge levels and mines granted, and last compares
 * those totals with the limits. The list is left unchanged, and an empty result means that every
 * check passed.
 */
#include "cards/DeckRules.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "cards/CardText.h"

namespace gf {

namespace {
// These must match the names CardManager passes to DrawCard, letter case aside.
constexpr const char* bellName = "Bell Upgrade";
constexpr const char* outName = "Out of Cards";

std::string named(const Card& card) {
    return "card " + std::to_string(card.ID) + " \"" + card.Name + "\"";
}

bool printableAscii(const std::string& text) {
    // Bytes above 127 fail on either kind of char: negative if signed, beyond '~' if unsigned.
    // Line breaks and tabs fail too.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}
}  // namespace

std::vector<std::string> DeckRules::check(const std::vector<Card>& cards) const {
    std::vector<std::string> breaches;
    const auto breach = [&](std::string line) { breaches.push_back(std::move(line)); };

    // The manager draws this card by name only once, so without RandomDraw a second copy could not
    // come out.
    const auto bell = std::find_if(cards.begin(), cards.end(),
                                   [](const Card& c) { return CardText::sameName(c.Name, bellName); });
    if (bell == cards.end())
        breach("no \"Bell Upgrade\" card: the first draw of a game would yield nothing");
    else if (bell->Type != CardType::BellUpgrade || bell->Amount < 1 ||
             (!bell->RandomDraw && bell->Amount != 1))
        breach(named(*bell) +
               " must be of type BellUpgrade with one copy, or more if random draws may take it");

    // If it were a random card, a shuffle could hand it out while others remain.
    const auto out = std::find_if(cards.begin(), cards.end(),
                                  [](const Card& c) { return CardText::sameName(c.Name, outName); });
    if (out == cards.end())
        breach("no \"Out of Cards\" card: draws after the random cards are gone would yield nothing");
    else if (out->RandomDraw || out != cards.begin())
        breach(named(*out) + " must come first in the file and not be drawn at random");

    std::set<std::int32_t> ids;
    std::set<std::int32_t> abilitiesGranted;
    std::int64_t levels = 0;
    std::int64_t mines = 0;
    for (auto card = cards.begin(); card != cards.end(); ++card) {
        if (card->Name.empty()) breach("card " + std::to_string(card->ID) + " has no name");
        if (!ids.insert(card->ID).second)
            breach(named(*card) + " repeats an ID: its draws count as another card's");
        if (card->Amount < 0) breach(named(*card) + " has a negative amount");
        // Compares positions, not names: a second card of the same name is reported, since
        // DrawCard stops at the first.
        if (!card->RandomDraw && card != bell && card != out)
            breach(named(*card) +
                   " is not drawn at random and not drawn by name: its copies can never come out");
        // A negative amount counts as no copies, so it cannot lower the totals. The 64-bit type
        // also keeps the products below from overflowing.
        const std::int64_t copies = std::max(card->Amount, 0);
        switch (card->Type) {
            case CardType::ForgeLevelUp:
                levels += copies * card->Value;
                break;
            case CardType::DwarfUnlock:
                mines += copies * card->Value;
                break;
            case CardType::RowUnlock:
                // Each copy counts as ten mines whatever its Value, so 2 copies add 20.
                mines += copies * 10;
                break;
            case CardType::AbilityUnlock:
                // With the default of 6, values 0 to 5 pass.
                if (card->Value < 0 || card->Value >= abilities)
                    breach(named(*card) + " unlocks ability " + std::to_string(card->Value) +
                           ", which no entry sells");
                else if (copies > 1 || !abilitiesGranted.insert(card->Value).second)
                    breach(named(*card) + " grants ability " + std::to_string(card->Value) +
                           " a second time");
                break;
            default:
                break;
        }
        // Measured with the value filled in: "{value}" has 7 characters, but 250 takes only 3.
        const std::string shown = CardText::plain(*card);
        if (!printableAscii(shown)) breach(named(*card) + " has a description with characters beyond ASCII");
        if (static_cast<int>(shown.size()) > descriptionLength)
            breach(named(*card) + " has a description of " + std::to_string(shown.size()) +
                   " characters; the label shows " + std::to_string(descriptionLength));
    }
    if (levels > forgeLevels)
        breach("the cards add " + std::to_string(levels) + " forge levels; the master has room for " +
               std::to_string(forgeLevels));
    // One slot is already owned: with 40 slots, 39 mines pass and 40 are a breach.
    if (mines > mineSlots - 1)
        breach("the cards unlock up to " + std::to_string(mines) + " mines; the scene has " +
               std::to_string(mineSlots - 1) + " to unlock");
    return breaches;
}

}  // namespace gf
