/*
 * Loads a card list from XML and writes it back. The installed codec turns text into a tree of
 * elements, and each card element becomes a Card; elements with unknown names are passed over,
 * while a known field that is malformed or repeated stops the load with a CardFileError. Saving
 * goes the other way and swaps the finished file in. A codec has to be installed before either
 * direction is used.
 */
#include "cards/CardDatabase.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/XmlCodec.h"

namespace gf {

namespace {

// The position of a name is its case number in readCard, so Amount must stay at 3. Reordering this
// list means renumbering the switch.
constexpr std::array fieldNames = {"ID", "Name", "Description", "Amount", "Type", "Value", "RandomDraw"};

// readType accepts only what is listed here, so a new card type must be added before a file can
// use it.
constexpr std::array cardTypes = {CardType::None,       CardType::ForgeLevelUp, CardType::DwarfUnlock,
                                  CardType::RowUnlock,  CardType::Gold,         CardType::AbilityUnlock,
                                  CardType::BellUpgrade};

const XmlCodec& codec() {
    const XmlCodec* installed = XmlCodec::installed();
    if (!installed) throw CardFileError("no XML codec installed");
    return *installed;
}

[[noreturn]] void refuse(const std::string& file, const XmlElement& at, const std::string& what) {
    throw CardFileError(file + ": line " + std::to_string(at.line) + ", column " + std::to_string(at.column) +
                        ": " + what);
}

// Numbers and booleans may be padded with XML whitespace, as XML Schema allows; texts are taken as they are.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    // A text of whitespace alone ends here as an empty view, so the search from the back below is
    // sure to find a character. " 12" with a line end gives first = 1, last = 2 and a length of 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::int32_t readInt(const std::string& file, const XmlElement& field) {
    const std::string_view digits = trimmed(field.text);
    std::int32_t value = 0;
    // from_chars takes a leading minus but no plus, spaces or hexadecimal, which is the shape we want.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // An end before the last character means leftovers, as in "12x"; 2147483648 comes back as out
    // of range.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        refuse(file, field,
               "<" + field.name + "> holds \"" + field.text +
                   "\", not a whole number from -2147483648 to 2147483647");
    return value;
}

// Compared exactly, without trimming: " Gold" with its space is no card type.
CardType readType(const std::string& file, const XmlElement& field) {
    for (CardType type : cardTypes)
        if (field.text == toString(type)) return type;
    refuse(file, field, "<Type> holds \"" + field.text + "\", which is no card type");
}

bool readBool(const std::string& file, const XmlElement& field) {
    const std::string_view text = trimmed(field.text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    refuse(file, field, "<RandomDraw> holds \"" + field.text + "\", not true, false, 1 or 0");
}

// Fields may come in any order, and one that is missing keeps the default from Card: no Amount
// means 0 copies.
Card readCard(const std::string& file, const XmlElement& element) {
    Card card;
    std::array<bool, fieldNames.size()> seen{};
    for (const XmlElement& field : element.children) {
        const auto named = std::find(fieldNames.begin(), fieldNames.end(), field.name);
        if (named == fieldNames.end()) continue;
        const auto index = static_cast<std::size_t>(named - fieldNames.begin());
        // Refused because otherwise the later value would silently replace the earlier one.
        if (seen[index]) refuse(file, field, "<" + field.name + "> comes twice in one card");
        seen[index] = true;
        switch (index) {
            case 0:
                card.ID = readInt(file, field);
                break;
            case 1:
                card.Name = field.text;
                break;
            case 2:
                card.Description = field.text;
                break;
            case 3:
                card.Amount = readInt(file, field);
                break;
            case 4:
                card.Type = readType(file, field);
                break;
            case 5:
                card.Value = readInt(file, field);
                break;
            case 6:
                card.RandomDraw = readBool(file, field);
                break;
        }
    }
    return card;
}

XmlElement field(const char* name, std::string text) {
    XmlElement element;
    element.name = name;
    element.text = std::move(text);
    return element;
}

// An empty name or description is left out, which reads back the same, since both default to
// empty. The other fields are written even when they hold their defaults.
XmlElement cardElement(const Card& card) {
    XmlElement element;
    element.name = "Card";
    element.children.push_back(field("ID", std::to_string(card.ID)));
    if (!card.Name.empty()) element.children.push_back(field("Name", card.Name));
    if (!card.Description.empty()) element.children.push_back(field("Description", card.Description));
    element.children.push_back(field("Amount", std::to_string(card.Amount)));
    element.children.push_back(field("Type", toString(card.Type)));
    element.children.push_back(field("Value", std::to_string(card.Value)));
    element.children.push_back(field("RandomDraw", card.RandomDraw ? "true" : "false"));
    return element;
}

// Folds only A to Z, whatever the locale, so the bytes of other letters in UTF-8 pass unchanged.
char folded(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Orders names first without regard to case, then by case: "anvil", "bell", "Bell", "Bellows".
bool namedBefore(const Card& a, const Card& b) {
    const std::string& x = a.Name;
    const std::string& y = b.Name;
    const auto byLetter = [](char p, char q) {
        // Compared as unsigned, since a signed char would put bytes above 127 before all of ASCII.
        return static_cast<unsigned char>(folded(p)) < static_cast<unsigned char>(folded(q));
    };
    if (std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), byLetter)) return true;
    if (std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(), byLetter)) return false;
    // Equal but for case: at the first difference, the lower-case letter comes first.
    const auto differ = std::mismatch(x.begin(), x.end(), y.begin(), y.end());
    // Both names have the same length here. Identical ones reach the end and give false, as a sort
    // requires of equal items; otherwise 'b' (98) is greater than 'B' (66), so "bell" goes first.
    return differ.first != x.end() && *differ.first > *differ.second;
}

}  // namespace

CardDatabase CardDatabase::Load(const TextAsset& xmlFile) {
    // maxDepth is handed to the codec as the limit on nesting. A failed read has no root, and the
    // codec's own message is passed on.
    XmlReadResult read = codec().read(xmlFile.text, maxDepth);
    if (!read.root) throw CardFileError(xmlFile.name + ": " + read.error);
    const XmlElement& root = *read.root;
    if (root.name != "CardDatabase")
        refuse(xmlFile.name, root, "the root element is <" + root.name + ">, not <CardDatabase>");
    CardDatabase database;
    const XmlElement* cards = nullptr;
    for (const XmlElement& child : root.children) {
        if (child.name != "Cards") continue;
        // Two lists are refused, not merged. The pointer leads into the tree held by read, which
        // lives until the function returns.
        if (cards) refuse(xmlFile.name, child, "<Cards> comes twice");
        cards = &child;
    }
    // A file without a list is valid and gives an empty database.
    if (!cards) return database;
    for (const XmlElement& card : cards->children)
        if (card.name == "Card") database.Cards.push_back(readCard(xmlFile.name, card));
    return database;
}

CardDatabase CardDatabase::Load(const std::filesystem::path& path) {
    // Opened as binary so that the codec gets the bytes as they are, line ends included. The path
    // becomes the asset's name, so later errors point to the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CardFileError(path.string() + ": cannot be opened: " + std::strerror(errno));
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw CardFileError(path.string() + ": cannot be read: " + std::strerror(errno));
    return Load(TextAsset{path.string(), std::move(text)});
}

std::string CardDatabase::ToXml() const {
    XmlElement root;
    root.name = "CardDatabase";
    root.attributes = {{"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                       {"xmlns:xsd", "http://www.w3.org/2001/XMLSchema"}};
    // A reference into the root's children: adding another child to the root would leave it
    // dangling.
    XmlElement& list = root.children.emplace_back();
    list.name = "Cards";
    for (const Card& card : Cards) list.children.push_back(cardElement(card));
    return codec().write(root);
}

void CardDatabase::Save(const std::filesystem::path& path) const {
    // Built before a file is touched, so a missing codec leaves the disk as it was.
    const std::string text = ToXml();

    std::filesystem::path temporary = path;
    // The new text goes to a neighbour in the same directory and takes the real name only when
    // complete, so a failed write leaves the old list in place.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes what is still buffered, so a full disk shows in the test below. A failed
        // open ends up there too, since writing to a failed stream does nothing.
        out.close();
        if (!out) {
            // Taken before the removal, which may change errno.
            const std::string reason = std::strerror(errno);
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw CardFileError(path.string() + ": cannot be written: " + reason);
        }
    }
    std::error_code renamed;
    // The form with an error code does not throw for a failed rename, so the temporary file can be
    // removed and the caller gets a CardFileError.
    std::filesystem::rename(temporary, path, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw CardFileError(path.string() + ": cannot be replaced: " + renamed.message());
    }
}

std::vector<Card> CardDatabase::SortedCards() const {
    // Sorts a copy, so Cards keeps the order of the file. The sort is stable: cards with the same
    // name stay in list order.
    std::vector<Card> sorted = Cards;
    std::stable_sort(sorted.begin(), sorted.end(), namedBefore);
    return sorted;
}

}  // namespace gf
