#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Channel.h"

namespace gf {

// What a run's economy did, second by second of game time, for the designers' report: it hears the
// coffer and the ledger's purchase confirmations while it lives, and reads the saved state once a second.
class EconomyRecord {
  public:
    struct Sample {
        double seconds;
        std::int32_t gold;
        std::int32_t incomePerSecond;  // what reached the coffer over the last minute, per second
        std::int32_t forgeLevel;       // as shown: 1 in a new game
    };
    enum class Purchase { Mine, ForgeLevel, Card, Skin, Ability };
    struct Mark {
        double seconds;
        Purchase kind;
    };
    static constexpr int incomeWindowSeconds = 60;
    // More than the chart has columns for; past it the record thins itself out.
    static constexpr std::size_t samplesKept = 8192;

    EconomyRecord();

    // After every frame, with the game seconds so far: takes a sample at each whole second (every
    // second, fourth ... second once a long run has thinned the record).
    void afterFrame(double gameSeconds);

    const std::vector<Sample>& samples() const { return _samples; }
    const std::vector<Mark>& purchases() const { return _purchases; }

    void OnCofferDeposit(int value);
    void OnMineBought(int index, bool last);
    void OnForgeLevelBought(int levels);
    void OnCardBought(int value);
    void OnSkinBought(int index);
    void OnAbilityBought(int index);

  private:
    void mark(Purchase kind) { _purchases.push_back({_now, kind}); }
    void endSecond();

    double _now = 0;
    std::int64_t _secondsDone = 0;
    std::int64_t _secondsPerSample = 1;
    std::int64_t _thisSecond = 0;
    std::array<std::int64_t, incomeWindowSeconds> _lastSeconds{};  // coffer gold of each recent second
    std::int64_t _windowTotal = 0;
    std::vector<Sample> _samples;
    std::vector<Mark> _purchases;
    Subscriptions _heard;
};

}  // namespace gf
