/*
 * Keeps one draw count per card ID and works out the price, the copies left and both card lists
 * from those counts and the card list. A purchase event reaches DrawRandomCard, which settles on a
 * card; CardDrawn then raises its count, saves the counts and tells the listeners. Awake has to
 * run first, since it loads the list, the saved counts and the total.
 */
#include "cards/CardManager.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "cards/CardText.h"
#include "core/SD.h"
#include "engine/Log.h"
#include "util/RT.h"

namespace gf {

CardManager::CardManager() {
    Listen<&CardManager::DrawRandomCard>(GoldManagerChannels::onCardPurchased);
}

void CardManager::Awake() {
    Instance = this;
    try {
        _database = CardDatabase::Load(dbFile);
        for (const std::string& breach : rules.check(_database.Cards))
            gf::Log::warning("[CardManager] " + breach);
    } catch (const CardFileError& error) {
        // A designer's broken list must not stop the game: the deck is empty, so nothing is sold and the
        // saved draws stay as they are.
        gf::Log::error("[CardManager] " + std::string(error.what()) + "; the deck is empty");
        _database = {};
    }
    _drawnCards = SD::LoadDictionary(SD::KEY_CARDS, {});
    _totalDraws = 0;
    for (const Card& card : _database.Cards) _totalDraws += card.Amount;
    Log("Loaded " + std::to_string(_database.Cards.size()) + " cards");
    Log("Total Draws: " + std::to_string(_totalDraws));
    Log("Cards drawn: " + std::to_string(drawnCount()));
}

void CardManager::OnDestroy() {
    // Another manager may have taken Instance over in its own Awake, so only the current holder
    // clears it.
    if (Instance == this) Instance = nullptr;
}

void CardManager::Log(const std::string& message) const {
    gf::Log::detail("[CardManager] " + message);
}

// Saved counts are outside input: summed in 64 bits, so no save can make the sum wrap.
std::int64_t CardManager::drawnCount() const {
    return std::accumulate(_drawnCards.begin(), _drawnCards.end(), std::int64_t{0},
                           [](std::int64_t sum, const auto& entry) { return sum + entry.second; });
}

std::int32_t CardManager::drawsOf(std::int32_t id) const {
    auto entry = _drawnCards.find(id);
    return entry == _drawnCards.end() ? 0 : entry->second;
}

int CardManager::GetCost() const {
    const std::int64_t drawn = drawnCount();
    if (drawn >= _totalDraws || drawCosts.empty()) return -1;
    const auto last = static_cast<std::int64_t>(drawCosts.size()) - 1;
    // With costs {10, 20, 50} and 8 copies in all, the price is 20 after 1 draw, 50 after 5, and
    // -1 after 8.
    return drawCosts[static_cast<std::size_t>(std::clamp<std::int64_t>(drawn, 0, last))];
}

int CardManager::CardsLeft() const {
    return static_cast<int>(
        std::clamp<std::int64_t>(_totalDraws - drawnCount(), 0, std::numeric_limits<int>::max()));
}

void CardManager::DrawRandomCard(int) {
    // While no draw is recorded the card is fixed; chance decides only from then on.
    if (_drawnCards.empty()) {
        DrawCard("Bell Upgrade");
        return;
    }
    // Indices are shuffled, so the list keeps its order. Each card holds one place whatever its
    // Amount: 9 copies left weigh no more than 1.
    std::vector<std::size_t> order(_database.Cards.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    RT::RandomizeList(order);
    for (std::size_t i : order) {
        const Card& card = _database.Cards[i];
        if (card.RandomDraw && drawsOf(card.ID) < card.Amount) {
            CardDrawn(card);
            return;
        }
    }
    Log("Failed to draw random card, none left");
    DrawCard("Out of Cards");
}

void CardManager::DrawCard(const std::string& cardName) {
    for (const Card& card : _database.Cards) {
        if (!CardText::sameName(card.Name, cardName)) continue;
        // The first card of that name settles the search, even when it is spent.
        if (drawsOf(card.ID) >= card.Amount)
            Log("Failed to draw card " + card.Name + ", none left");
        else
            CardDrawn(card);
        return;
    }
}

void CardManager::CardDrawn(const Card& card) {
    Log("Drew card " + card.Name);
    std::int32_t& draws = _drawnCards[card.ID];
    if (draws < std::numeric_limits<std::int32_t>::max()) ++draws;
    // Counted and saved before the raise, so an open DrawCards list that rebuilds on this event
    // already shows the draw.
    SD::SaveDictionary(SD::KEY_CARDS, _drawnCards);
    onDraw.Raise(card);
}

std::vector<Card> CardManager::CardsInDeck() const {
    std::vector<Card> left;
    for (const Card& card : _database.Cards)
        if (card.RandomDraw) left.push_back(card);
    for (const auto& [id, count] : _drawnCards) {
        auto copy = std::find_if(left.begin(), left.end(), [id = id](const Card& c) { return c.ID == id; });
        // Counts of cards outside the random draw, or no longer listed, have no copy here to
        // reduce.
        if (copy == left.end()) continue;
        const std::int64_t remaining = static_cast<std::int64_t>(copy->Amount) - count;
        // Amount 5 with 2 drawn leaves 3; with 5 or more drawn the card drops out.
        if (remaining <= 0)
            left.erase(copy);
        else
            copy->Amount = static_cast<std::int32_t>(remaining);
    }
    return left;
}

std::vector<Card> CardManager::DrawnCards() const {
    std::vector<Card> drawn;
    for (const auto& [id, count] : _drawnCards) {
        auto card = std::find_if(_database.Cards.begin(), _database.Cards.end(),
                                 [id = id](const Card& c) { return c.ID == id; });
        // A saved ID that the list no longer holds has no card to show.
        if (card == _database.Cards.end()) continue;
        drawn.push_back(*card);
        drawn.back().Amount = count;
    }
    return drawn;
}

}  // namespace gf
