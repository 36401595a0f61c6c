/*
 * Runs the game binary headless and autoplayed, has it write a timeline CSV, and checks the rows
 * that readTimeline parses back. The helpers divide the work: one prepares a save, one launches
 * the binary with a fixed seed and clock, and one turns the file's text into rows. The tests then
 * follow the gold from row to row, look at the end of a finished game, try a path that cannot be
 * written, and check which line a parse error names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/TimelineRows.h"
#include "core/SD.h"
#include "platform/SqliteSaveStore.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// A parse error fails the test but does not stop it: the caller still gets the rows that were
// returned.
std::vector<TimelineRow> rowsOf(const std::string& text) {
    std::istringstream in(text);
    TimelineRead read = readTimeline(in);
    EXPECT_EQ(read.error, "");
    return read.rows;
}

// Seed and --now are fixed, so runs from equal saves can be compared byte for byte.
GameExit playWithTimeline(const fs::path& save, const fs::path& timeline, std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--autoplay",       "--seed", "2",
                                     "--now",      "2026-03-01T08:30", "--save", save.string(),
                                     "--timeline", timeline.string()};
    args.insert(args.end(), more.begin(), more.end());
    return runGameBinary({args});
}

// A player some way in, back after seven and a half minutes: the time away and its ad both pay.
void writeMiddleGameSave(const fs::path& file) {
    // The store is a local, so it is closed before the caller copies the file.
    SqliteSaveStore store(file);
    store.put(SD::KEY_MINESTATES.text(), std::vector<bool>(24, true));
    store.put(SD::KEY_GOLD.text(), std::int32_t{20'000});
    store.put(SD::KEY_FORGEMASTERLV.text(), std::int32_t{4});
    store.commit();
}

TEST(TimelineTest, EveryGoldOfAnAutoplayedRunIsAccountedForAndTheSameRunWritesTheSameFile) {
    TempFolder folder;
    writeMiddleGameSave(folder / "a.db");
    // Copied before either run, because a game writes to the save it is given and the second run
    // must start from the same state.
    fs::copy_file(folder / "a.db", folder / "b.db");
    const std::vector<std::string> run = {"--seconds", "900", "--away", "7.5", "--ads"};
    ASSERT_EQ(playWithTimeline(folder / "a.db", folder / "a.csv", run).code, 0);
    ASSERT_EQ(playWithTimeline(folder / "b.db", folder / "b.csv", run).code, 0);
    const std::string text = readFile(folder / "a.csv");
    EXPECT_EQ(text, readFile(folder / "b.csv"));

    // The pairs a row may hold. Anything else stops the test, so no unknown movement of gold slips
    // past the sums below.
    const std::map<std::string, std::set<std::string>> whats = {
        {"purchase", {"mine", "forge_level", "card", "ability", "skin"}},
        {"grant", {"card", "idle", "ad"}},
        {"income", {"coffer"}}};
    std::set<std::string> seen;
    // Between two income rows the balance moves by the minute's income, less what was paid, plus what
    // was granted: nothing else touches the gold.
    std::int64_t expected = 20'000, minutes = 0;
    for (const TimelineRow& row : rowsOf(text)) {
        ASSERT_TRUE(whats.count(row.kind) && whats.at(row.kind).count(row.what))
            << row.kind << " " << row.what;
        seen.insert(row.kind + " " + row.what);
        // The bound is -1 for income, so a minute that earned nothing passes with 0; a purchase or
        // grant must be above 0.
        EXPECT_GT(row.amount, row.kind == "income" ? -1 : 0) << row.seconds;
        // For example, a purchase of 500 and a grant of 200 take 20000 to 19700, and an income row
        // of 300 must then show 20000. The balance is compared at income rows alone.
        if (row.kind == "purchase") expected -= row.amount;
        if (row.kind == "grant") expected += row.amount;
        if (row.kind != "income") continue;
        expected += row.amount;
        EXPECT_EQ(row.gold, expected) << "minute " << minutes + 1;
        EXPECT_DOUBLE_EQ(row.seconds, 60.0 * ++minutes);
    }
    // 900 seconds hold 15 full minutes. Without this count, a file with no income rows would pass
    // the loop unchecked.
    EXPECT_EQ(minutes, 15);
    for (const char* happening : {"purchase mine", "purchase card", "grant idle", "grant ad"})
        EXPECT_TRUE(seen.count(happening)) << happening << " missing from\n" << text;
}

// The last purchase of a spent deck and a full mine: one costume short of owning everything.
TEST(TimelineTest, TheRunThatBuysTheLastThingSaysItIsCompleteOnce) {
    TempFolder folder;
    // The temporary stream closes at the end of this statement, so the deck is on disk before the
    // game reads it.
    std::ofstream(folder / "cards.xml")
        << "<CardDatabase><Cards>"
           "<Card><ID>0</ID><Name>Out of Cards</Name><Description>SPENT</Description><Amount>1</Amount>"
           "<Type>Gold</Type><Value>10</Value><RandomDraw>false</RandomDraw></Card>"
           "<Card><ID>1</ID><Name>Bell Upgrade</Name><Description>LOUDER</Description><Amount>1</Amount>"
           "<Type>BellUpgrade</Type><Value>1</Value><RandomDraw>true</RandomDraw></Card>"
           "</Cards></CardDatabase>";
    {
        // The inner scope closes the store before the game opens the same file.
        SqliteSaveStore store(folder / "save.db");
        store.put(SD::KEY_MINESTATES.text(), std::vector<bool>(100, true));
        store.put(SD::KEY_GOLD.text(), std::int32_t{100'000'000});
        store.put(SD::KEY_FORGEMASTERLV.text(), std::int32_t{1000});
        // One copy drawn of each card, which is all the deck above holds.
        store.put(SD::KEY_CARDS.text(), IntDictionary{{1, 1}, {0, 1}});
        for (int i = 0; i < 6; ++i) store.put(SD::KEY_ABILITY[i].text(), true);
        for (int i = 0; i < 4; ++i) store.put(SD::KEY_FMSKIN[i].text(), true);
        store.commit();
    }
    ASSERT_EQ(playWithTimeline(folder / "save.db", folder / "t.csv",
                               {"--seconds", "30", "--cards", (folder / "cards.xml").string()})
                  .code,
              0);
    const std::vector<TimelineRow> rows = rowsOf(readFile(folder / "t.csv"));
    // A run of 30 seconds ends before the first minute's income row, so only the purchase and the
    // completion remain.
    ASSERT_EQ(rows.size(), 2u) << readFile(folder / "t.csv");
    EXPECT_EQ(rows[0].kind + " " + rows[0].what, "purchase skin");
    EXPECT_EQ(rows[1].kind, "complete");
    EXPECT_EQ(rows[1].seconds, rows[0].seconds);
    EXPECT_EQ(rows[1].gold, rows[0].gold);
}

TEST(TimelineTest, AFileThatCannotBeWrittenStopsTheRunBeforeItPlays) {
    TempFolder folder;
    const GameExit exit =
        playWithTimeline(folder / "save.db", folder / "no folder" / "t.csv", {"--seconds", "5"});
    EXPECT_EQ(exit.code, 1);
    EXPECT_NE(exit.err.find("no folder/t.csv"), std::string::npos) << exit.err;
    EXPECT_EQ(exit.out, "");
}

TEST(TimelineTest, ReadingBackNamesTheLineThatIsNotARow) {
    const struct {
        std::string text, mentions;
    } cases[] = {
        {"", "line 1"},
        {"seconds,kind,what,amount\n", "line 1"},
        {"seconds,kind,what,amount,gold\n1.000,purchase,mine,10,0\n2.0,grant,card,x,3\n", "line 3"},
        {"seconds,kind,what,amount,gold\n1.000,income,,10,0\n", "line 2"},
        {"seconds,kind,what,amount,gold\n1.000,income,coffer,10,0,7\n", "line 2"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_NE(readTimeline(in).error.find(c.mentions), std::string::npos) << c.text;
    }
}

}  // namespace
}  // namespace gf
