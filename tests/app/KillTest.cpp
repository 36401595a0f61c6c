// The real game killed at random moments: the save it leaves is always one it plays on from, and no
// gold in flight between the forge, the belt and the coffer is ever lost. GOLDFORGE_KILL_TRIALS sets
// the number of trials (scripts/kill-trials.sh runs a hundred and prints the figures).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/GameProcess.h"
#include "core/SD.h"
#include "platform/SaveFileCheck.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

int trialCount() {
    const char* value = std::getenv("GOLDFORGE_KILL_TRIALS");
    return value ? std::max(1, std::atoi(value)) : 20;
}

// What the file holds, read with SQLite itself, not through the game's store.
long fileValue(const fs::path& save, const std::string& sql) {
    sqlite3* db = nullptr;
    long value = -1;
    if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &row, nullptr);
        if (sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int64(row, 0);
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return value;
}

long fileSum(const fs::path& save) {
    return fileValue(
        save,
        "SELECT total(value) FROM save WHERE key IN ('goldStorage', 'forgeStorage', 'conveyorStorage')");
}

long fileValue(const fs::path& save, const SaveKey<std::int32_t>& key) {
    return fileValue(save, "SELECT value FROM save WHERE key = '" + key.text() + "'");
}

long summarySum(const std::string& out) {
    long sum = 0;
    for (const char* key : {"\"gold\": ", "\"forge_gold\": ", "\"belt_total\": "}) {
        const std::size_t at = out.find(key);
        if (at == std::string::npos) return -1;
        sum += std::stol(out.substr(at + std::string(key).size()));
    }
    return sum;
}

bool anythingMovedAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

TEST(KillTest, AGameKilledAtAnyMomentLeavesASaveItPlaysOnFromWithNothingInFlightLost) {
    constexpr long total = 2'000'000'000;
    TempFolder folder;
    const fs::path save = folder / "save.db";
    {
        // No mine, so no new gold, and a forge full of it at a high level: ingots worth 2,106 each keep
        // moving gold from the forge over the belt into the coffer, and the three always add up to the
        // same total.
        SqliteSaveStore store(save, SD::keyTypes());
        store.put(SD::KEY_MINESTATES.text(), std::vector<bool>{false});
        store.put(SD::KEY_FORGE.text(), static_cast<std::int32_t>(total));
        store.put(SD::KEY_FORGEMASTERLV.text(), 25);
        store.commit();
    }
    std::mt19937 random(11);
    std::uniform_int_distribution<int> killAfterMs(20, 400);
    const int trials = trialCount();
    std::vector<long> coffer;
    int damaged = 0, lost = 0;
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const long before = fileSum(save);
        {
            GameProcess game({{"--headless", "--seconds", "100000000", "--seed", std::to_string(trial),
                               "--save", save.string()}});
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
            game.kill();
            const GameExit killed = game.wait();
            ASSERT_EQ(killed.signal, SIGKILL) << killed.err;
        }
        const auto damage = findSaveDamage(save, SD::keyTypes());
        EXPECT_EQ(damage, std::nullopt) << *damage;
        damaged += damage.has_value();
        const long atKill = fileSum(save);
        EXPECT_EQ(atKill, before);
        lost += atKill != before;
        coffer.push_back(fileValue(save, SD::KEY_GOLD));

        const GameExit restart = runGameBinary({{"--headless", "--seconds", "0", "--save", save.string()}});
        EXPECT_EQ(restart.code, 0) << restart.err;
        EXPECT_TRUE(restart.err.empty()) << restart.err;
        EXPECT_EQ(summarySum(restart.out), atKill) << restart.out;
        ASSERT_FALSE(anythingMovedAside(folder.path()));
    }
    // The coffer must have filled between kills, or the trials proved nothing.
    EXPECT_GT(coffer.back(), coffer.front());
    std::printf(
        "kill trials: %d, damaged saves: %d, kills that lost gold in flight: %d, gold in the coffer "
        "from %ld to %ld\n",
        trials, damaged, lost, coffer.front(), coffer.back());
}

}  // namespace
}  // namespace gf
