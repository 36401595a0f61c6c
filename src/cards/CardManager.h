#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/CardDatabase.h"
#include "cards/DeckRules.h"
#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/IntDictionary.h"
#include "engine/PerWorld.h"
#include "engine/TextAsset.h"

namespace gf {

// Owns the Deck of Boons while the game runs: the card list, how often each card was drawn, the price of
// the next draw. It applies no effect itself; every component a card affects hears onDraw.
class CardManager : public Component, public CardManagerChannels {
  public:
    // Null when no scene holds a card manager; a buyer then buys nothing and shows no price.
    static inline PerWorld<CardManager*> Instance;

    TextAsset dbFile;
    std::vector<int> drawCosts;  // the price when k cards were drawn; the last holds for every later draw
    DeckRules rules;             // checked at load; a breach is logged, not fatal

    // -1 once the deck is spent.
    int GetCost() const;
    // Copies not yet drawn; 0 exactly when the price is -1 for want of cards.
    int CardsLeft() const;
    // Heard on the ledger's card-purchased channel, whose argument it ignores.
    void DrawRandomCard(int ignored);
    void DrawCard(const std::string& cardName);
    // Copies of the random-draw cards with copies left, Amount being the copies left, in list order.
    std::vector<Card> CardsInDeck() const;
    // Copies of the cards drawn so far, Amount being the times drawn, in the order of their first draw.
    std::vector<Card> DrawnCards() const;
    void Log(const std::string& message) const;

    CardManager();
    void Awake() override;
    void OnDestroy() override;

  private:
    void CardDrawn(const Card& card);
    std::int32_t drawsOf(std::int32_t id) const;
    std::int64_t drawnCount() const;

    CardDatabase _database;
    IntDictionary _drawnCards;  // card ID to draws, in the order of each card's first draw
    std::int64_t _totalDraws = 0;
};

}  // namespace gf
