/*
 * Pins down how a card list is written to XML and read back: the exact text of a saved file, what
 * the reader tolerates, what it refuses and with which message, and that a failed save keeps the
 * old file. The helpers load() and refusal() read from text in memory under the name cards.xml,
 * while the save tests use a temporary folder. Many expected messages carry a line and column, so
 * changing the spacing of a sample text means recounting them.
 */
#include "cards/CardDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TempFolder.h"

namespace gf {
namespace {

std::string cardFile(const std::string& cards) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CardDatabase><Cards>" + cards +
           "</Cards></CardDatabase>";
}

CardDatabase load(const std::string& text) {
    return CardDatabase::Load(TextAsset{"cards.xml", text});
}

// Returns the message of the refusal, or "(loaded)" if there was none, so a file that was wrongly
// accepted shows up in the failed comparison. Exceptions of other types pass through.
std::string refusal(const std::string& text) {
    try {
        load(text);
    } catch (const CardFileError& error) {
        return error.what();
    }
    return "(loaded)";
}

TEST(CardDatabaseTest, SavedFileHasTheExactShapeAndReadsBackFieldForField) {
    TempFolder folder;
    CardDatabase database;
    // Holds both ends of the int range and characters that XML must escape. The smallest int is
    // written as a subtraction because 2147483648 does not fit an int, so its negation would be a
    // wider type that the braces refuse to narrow.
    database.Cards = {
        {7, "Bell & <Whistle>", "Rings {value} times", 2, CardType::BellUpgrade, -2147483647 - 1, true},
        {8, "Quiet", "", 0, CardType::None, 2147483647, false},
    };
    database.Save(folder / "cards.xml");

    // The second card's empty description is left out of the file, as the text below shows, and
    // must still read back as an empty string.
    EXPECT_EQ(CardDatabase::Load(folder / "cards.xml").Cards, database.Cards);
    const std::string text = readFile(folder / "cards.xml");
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(text.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                        "<CardDatabase xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                        "  <Cards>\n"
                        "    <Card>\n"
                        "      <ID>7</ID>\n"
                        "      <Name>Bell &amp; &lt;Whistle&gt;</Name>\n"
                        "      <Description>Rings {value} times</Description>\n"
                        "      <Amount>2</Amount>\n"
                        "      <Type>BellUpgrade</Type>\n"
                        "      <Value>-2147483648</Value>\n"
                        "      <RandomDraw>true</RandomDraw>\n"
                        "    </Card>\n"
                        "    <Card>\n"
                        "      <ID>8</ID>\n"
                        "      <Name>Quiet</Name>\n"
                        "      <Amount>0</Amount>\n"),
              std::string::npos)
        << text;
    // Saving goes through this temporary name, and a successful save must not leave it behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "cards.xml.tmp"));
}

TEST(CardDatabaseTest, ReadersTakeFieldsInAnyOrderAndSkipWhatTheyDoNotKnow) {
    // Unknown elements are skipped at each level: Note beside the list, Joker among the cards, and
    // Sparkle with its child inside a card. Numbers and flags may have white space around them,
    // and a name may come as CDATA. Fields that are absent get an empty string, 0, None or false.
    const CardDatabase database = load(
        "<CardDatabase xmlns:xsi=\"x\"><Note>hi</Note><Cards>"
        "<Card><RandomDraw> 1 </RandomDraw><Type>Gold</Type><Sparkle><Deep/></Sparkle><ID>\n 3 \n</ID>"
        "<Value>-40</Value><Name><![CDATA[Hoard]]></Name><Amount>2</Amount></Card>"
        "<Joker/>"
        "<Card><ID>4</ID><Name>Plain</Name><RandomDraw>0</RandomDraw></Card>"
        "<Card><ID>5</ID><Name>Unmarked</Name></Card>"
        "</Cards></CardDatabase>");
    EXPECT_EQ(database.Cards, (std::vector<Card>{{3, "Hoard", "", 2, CardType::Gold, -40, true},
                                                 {4, "Plain", "", 0, CardType::None, 0, false},
                                                 {5, "Unmarked", "", 0, CardType::None, 0, false}}));
}

TEST(CardDatabaseTest, EmptySelfClosingOrMissingCardListsHoldNoCards) {
    for (const char* text : {"<CardDatabase><Cards></Cards></CardDatabase>",
                             "<CardDatabase><Cards/></CardDatabase>", "\xEF\xBB\xBF<CardDatabase/>"})
        EXPECT_TRUE(load(text).Cards.empty()) << text;
}

TEST(CardDatabaseTest, RefusesBadFilesSayingWhereTheFaultIs) {
    // The message is a part of the expected text, not the whole of it.
    struct Case {
        std::string text;
        std::string message;
    };
    // Left unclosed so that a case can add another field. It is 16 characters long, so a second ID
    // placed after it starts at column 22 + 16 = 38.
    const std::string card = "<Card><ID>1</ID>";
    // For mismatched tags the column points at the tag's name, past "</": the closing tag in the
    // first case starts at column 22 and is reported at 24. The numeric cases go one past each end
    // of the int range, whose ends themselves are accepted in the round trip above.
    const std::vector<Case> cases = {
        {"<CardDatabase><Cards></CardDatabase>", "cards.xml: line 1, column 24: Start-end tags mismatch"},
        {"\xEF\xBB\xBF<CardDatabase>\n  <Cards>\n  </Card>", "line 3, column 5: "},
        {"", "line 1, column 1: no root element"},
        {"<CardDatabase/><CardDatabase/>", "line 1, column 16: a second root element"},
        {"<CardDatabase/> and more", "text outside the root element"},
        {"<Cards/>", "line 1, column 1: the root element is <Cards>, not <CardDatabase>"},
        {"<CardDatabase><Cards/>\n<Cards/></CardDatabase>", "line 2, column 1: <Cards> comes twice"},
        {cardFile(card + "<Type>gold</Type></Card>"), "<Type> holds \"gold\", which is no card type"},
        {cardFile(card + "<Type> Gold</Type></Card>"), "which is no card type"},
        {cardFile(card + "<ID>2</ID></Card>"), "line 2, column 38: <ID> comes twice in one card"},
        {cardFile("<Card><ID>+5</ID></Card>"), "<ID> holds \"+5\", not a whole number"},
        {cardFile("<Card><ID>0x10</ID></Card>"), "not a whole number"},
        {cardFile("<Card><Amount>2147483648</Amount></Card>"), "not a whole number"},
        {cardFile("<Card><Value>-2147483649</Value></Card>"), "not a whole number"},
        {cardFile("<Card><Value>1.0</Value></Card>"), "not a whole number"},
        {cardFile("<Card><Value>1 2</Value></Card>"), "not a whole number"},
        {cardFile("<Card><Value></Value></Card>"), "not a whole number"},
        {cardFile("<Card><RandomDraw>yes</RandomDraw></Card>"), "not true, false, 1 or 0"},
        {cardFile("<Card><RandomDraw>TRUE</RandomDraw></Card>"), "not true, false, 1 or 0"},
    };
    for (const Case& c : cases)
        EXPECT_NE(refusal(c.text).find(c.message), std::string::npos)
            << c.text << "\n -> " << refusal(c.text);
}

TEST(CardDatabaseTest, DeepNestingIsRefusedWithoutOverflowingTheStack) {
    // One step over the limit tests the boundary; a million levels would exhaust the stack of a
    // reader that recursed to the bottom before refusing.
    for (int depth : {CardDatabase::maxDepth + 1, 1'000'000}) {
        std::string text = "<CardDatabase>";
        // Counting starts at 1 because the root element is itself the first level.
        for (int i = 1; i < depth; ++i) text += "<a>";
        for (int i = 1; i < depth; ++i) text += "</a>";
        text += "</CardDatabase>";
        const std::string message = refusal(text);
        EXPECT_NE(message.find("nested deeper than 32"), std::string::npos)
            << depth << ": " << message.substr(0, 200);
    }
    // Exactly maxDepth levels, root included, must still load.
    std::string deepest = "<CardDatabase>";
    for (int i = 1; i < CardDatabase::maxDepth; ++i) deepest += "<a>";
    for (int i = 1; i < CardDatabase::maxDepth; ++i) deepest += "</a>";
    EXPECT_NO_THROW(load(deepest + "</CardDatabase>"));
}

TEST(CardDatabaseTest, AFailedSaveLeavesTheOldFile) {
    TempFolder folder;
    writeFile(folder / "cards.xml", "the old list");
    std::filesystem::create_directory(folder / "cards.xml.tmp");  // nothing can be written there
    CardDatabase database;
    database.Cards = {{1, "New", "", 1, CardType::Gold, 5, true}};
    EXPECT_THROW(database.Save(folder / "cards.xml"), CardFileError);
    EXPECT_EQ(readFile(folder / "cards.xml"), "the old list");

    EXPECT_THROW(database.Save(folder / "no such folder" / "cards.xml"), CardFileError);
    // Written out rather than using EXPECT_THROW because the message has to be examined as well.
    try {
        CardDatabase::Load(folder / "missing.xml");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const CardFileError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.xml"), std::string::npos) << error.what();
    }
}

TEST(CardDatabaseTest, SortedCardsGoByNameIgnoringCaseAndKeepTiesInListOrder) {
    CardDatabase database;
    database.Cards = {
        {1, "banner", "", 1, CardType::None, 0, true}, {2, "Anvil", "", 1, CardType::None, 0, true},
        {3, "Banner", "", 1, CardType::None, 0, true}, {4, "anvil", "", 1, CardType::None, 0, true},
        {5, "banner", "", 1, CardType::None, 0, true}, {6, "Axe", "", 1, CardType::None, 0, true}};
    std::vector<int> ids;
    for (const Card& card : database.SortedCards()) ids.push_back(card.ID);
    // Names that differ in case alone come with the lower-case one first, so card 4 "anvil"
    // precedes card 2 "Anvil". List order decides between identical names: the two "banner" cards
    // stay 1, 5, and "Banner" follows them.
    EXPECT_EQ(ids, (std::vector<int>{4, 2, 6, 1, 5, 3}));
    // Sorting must leave the database's own list as it was.
    EXPECT_EQ(database.Cards.front().ID, 1);
    EXPECT_EQ((Card{12, "N", "", 3, CardType::Gold, 0, true}.ToString()), "12 | N | 3");
}

}  // namespace
}  // namespace gf
