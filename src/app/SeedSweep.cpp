/*
 * Runs games on a pool of threads while the calling thread hands out their outcomes in order. One
 * mutex guards both the next index to claim and the outcome slots; a game itself is played with
 * the mutex free, so games overlap.
 */
#include "app/SeedSweep.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace gf {

void SeedSweep::play(const std::vector<SeedGame>& games, unsigned jobs, const Player& play,
                     const Finished& finished) {
    std::mutex mutex;
    std::condition_variable done;
    std::vector<std::optional<SeedOutcome>> outcomes(games.size());
    std::size_t next = 0;
    auto worker = [&] {
        for (;;) {
            std::size_t mine = 0;
            {
                std::lock_guard lock(mutex);
                if (next == games.size()) return;
                mine = next++;
            }
            SeedOutcome outcome = play(games[mine]);
            std::lock_guard lock(mutex);
            outcomes[mine] = std::move(outcome);
            done.notify_one();
        }
    };
    // Declared after the state the workers capture by reference, so the threads are joined before
    // that state is destroyed.
    std::vector<std::jthread> workers;
    const unsigned count =
        std::clamp<unsigned>(jobs, 1, static_cast<unsigned>(std::max<std::size_t>(1, games.size())));
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(worker);
    for (std::size_t i = 0; i < games.size(); ++i) {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return outcomes[i].has_value(); });
        const SeedOutcome outcome = *outcomes[i];
        // Released first, so workers can store outcomes while `finished` runs.
        lock.unlock();
        finished(games[i], outcome);
    }
}

}  // namespace gf
