/*
 * Tests the seed sweep with small made-up games in place of real ones. The sweep takes a list of
 * games, a number of jobs, a function that plays a game and one that receives its outcome. The
 * tests force an awkward finishing order and count the games running at once.
 */
#include "app/SeedSweep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace gf {
namespace {

// Seeds run from 1 to count, so the tests can tell the first and last game by number.
std::vector<SeedGame> gamesOf(std::uint32_t count) {
    std::vector<SeedGame> games;
    for (std::uint32_t seed = 1; seed <= count; ++seed) games.push_back({seed, {}, {}});
    return games;
}

// The first game cannot end before the last one has: outcomes still come out in seed order.
TEST(SeedSweepTest, HandsTheOutcomesOnInSeedOrderWhateverOrderTheGamesEndIn) {
    std::mutex mutex;
    std::condition_variable lastDone;
    bool last = false;
    const auto games = gamesOf(3);
    std::vector<std::uint32_t> order;
    SeedSweep::play(
        games, 3,
        [&](const SeedGame& game) {
            std::unique_lock lock(mutex);
            // Waiting releases the mutex, which lets game 3 in to set the flag. With a single job
            // this would wait for ever, as game 3 could not start.
            if (game.seed == 1) lastDone.wait(lock, [&] { return last; });
            if (game.seed == 3) {
                last = true;
                lastDone.notify_all();
            }
            return SeedOutcome{0, "{\"game\": " + std::to_string(game.seed) + "}"};
        },
        [&](const SeedGame& game, const SeedOutcome& outcome) {
            EXPECT_EQ(outcome.summary, "{\"game\": " + std::to_string(game.seed) + "}");
            order.push_back(game.seed);
        });
    EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST(SeedSweepTest, PlaysNoMoreGamesAtOnceThanItsJobsAndEveryGameOnce) {
    for (unsigned jobs : {1u, 2u, 7u}) {
        std::atomic<int> running = 0, most = 0, played = 0;
        // A plain int, unlike the counters above, so it counts correctly only if outcomes are
        // handed on one at a time.
        int finished = 0;
        SeedSweep::play(
            gamesOf(12), jobs,
            [&](const SeedGame&) {
                const int now = ++running;
                // Raises the highest count seen without a lock. If another thread changes it
                // first, the exchange fails and reloads seen, and the loop ends once seen is no
                // lower than now.
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                ++played;
                --running;
                return SeedOutcome{0, {}};
            },
            [&](const SeedGame&, const SeedOutcome&) { ++finished; });
        EXPECT_LE(most, static_cast<int>(jobs));
        EXPECT_EQ(played, 12);
        EXPECT_EQ(finished, 12);
    }
}

}  // namespace
}  // namespace gf
