#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gf {

// One game of a sweep: a new game on its own save, writing its own timeline.
struct SeedGame {
    std::uint32_t seed = 0;
    std::filesystem::path save;
    std::filesystem::path timeline;
};

// How a lone game of the sweep ended: its exit status and its one-line JSON summary.
struct SeedOutcome {
    int status = 1;
    std::string summary;
};

// Plays the games `jobs` at a time, each by one call of `play` (which may run on any thread), and
// hands each outcome to `finished` on the calling thread, in the order of `games`, as soon as it and
// every game before it are done.
class SeedSweep {
  public:
    using Player = std::function<SeedOutcome(const SeedGame&)>;
    using Finished = std::function<void(const SeedGame&, const SeedOutcome&)>;

    static void play(const std::vector<SeedGame>& games, unsigned jobs, const Player& play,
                     const Finished& finished);
};

}  // namespace gf
