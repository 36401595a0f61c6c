#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/Card.h"
#include "engine/TextAsset.h"

namespace gf {

// A card file that cannot be read or written; the message names the file, and for a bad file the line
// and column of the fault.
class CardFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The card list of the Deck of Boons in file order, and its XML file: a "CardDatabase" root holding one
// "Cards" element with a "Card" per card, each field a child element named after it.
class CardDatabase {
  public:
    // Deep enough for any card file with room to spare, shallow enough that nothing can overflow on it.
    static constexpr int maxDepth = 32;

    std::vector<Card> Cards;

    // Throws CardFileError. The new file is written whole beside the old one and then renamed over it, so
    // a failed save leaves the old file as it was.
    void Save(const std::filesystem::path& path) const;
    // The text Save writes.
    std::string ToXml() const;

    // Both throw CardFileError. Fields may come in any order and unknown elements are skipped; a document
    // that is not well-formed, another root, a second "Cards" or a repeated field, a Type that is not an
    // exact name, a number that is not a plain 32-bit decimal or a RandomDraw other than true, false, 1
    // or 0 is refused.
    static CardDatabase Load(const TextAsset& xmlFile);
    static CardDatabase Load(const std::filesystem::path& path);

    // Copies ordered by name the way people sort words: letter case matters only between names that are
    // otherwise equal, lower case first. Equal names keep their list order.
    std::vector<Card> SortedCards() const;
};

}  // namespace gf
