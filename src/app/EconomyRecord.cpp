/*
 * Gathers a run's economy from two sides: channel events add deposits and purchase marks as they
 * happen, while the frame callback closes whole seconds of game time. Closing a second moves its
 * deposits into a one-minute ring and, when a sample is due, stores gold, income and forge level.
 */
#include "app/EconomyRecord.h"

#include <algorithm>
#include <cmath>

#include "core/Channels.h"
#include "core/SD.h"

namespace gf {

EconomyRecord::EconomyRecord() {
    _heard.listen<&EconomyRecord::OnCofferDeposit>(ConveyorBeltChannels::onDeposit, this);
    _heard.listen<&EconomyRecord::OnMineBought>(GoldManagerChannels::onDorfPurchased, this);
    _heard.listen<&EconomyRecord::OnForgeLevelBought>(GoldManagerChannels::onForgeMasterUpgrade, this);
    _heard.listen<&EconomyRecord::OnCardBought>(GoldManagerChannels::onCardPurchased, this);
    _heard.listen<&EconomyRecord::OnSkinBought>(GoldManagerChannels::onSkinPurchased, this);
    _heard.listen<&EconomyRecord::OnAbilityBought>(GoldManagerChannels::onAbilityPurchased, this);
}

// Purchases heard during a frame carry the time of the previous call, as the clock moves only
// here. The loop catches up when one call spans several seconds.
void EconomyRecord::afterFrame(double gameSeconds) {
    _now = gameSeconds;
    while (gameSeconds >= static_cast<double>(_secondsDone + 1)) endSecond();
}

void EconomyRecord::endSecond() {
    // The slot still holds the second from 60 seconds ago, so adding the difference keeps the
    // window's total right without summing the ring. Second 60 reuses slot 0.
    std::int64_t& slot = _lastSeconds[static_cast<std::size_t>(_secondsDone % incomeWindowSeconds)];
    _windowTotal += _thisSecond - slot;
    slot = _thisSecond;
    _thisSecond = 0;
    ++_secondsDone;
    if (_secondsDone % _secondsPerSample != 0) return;
    // The first minute averages over the seconds it has.
    const auto span = static_cast<double>(std::min<std::int64_t>(_secondsDone, incomeWindowSeconds));
    // Capped before the cast, because converting a double beyond the int32 range is undefined.
    const double income = std::min<double>(std::round(static_cast<double>(_windowTotal) / span), INT32_MAX);
    _samples.push_back({static_cast<double>(_secondsDone), SD::Load(SD::KEY_GOLD, 0),
                        static_cast<std::int32_t>(income),
                        std::clamp(SD::Load(SD::KEY_FORGEMASTERLV, 0), 0, INT32_MAX - 1) + 1});
    // A long run keeps every other sample and samples half as often, so memory stays bounded.
    if (_samples.size() < samplesKept) return;
    // Keeping the odd indices keeps the newest sample and even spacing: times 1 to 8192 become 2,
    // 4 ... 8192, and with the doubled step the next sample falls at 8194.
    std::size_t kept = 0;
    for (std::size_t from = 1; from < _samples.size(); from += 2) _samples[kept++] = _samples[from];
    _samples.resize(kept);
    _secondsPerSample *= 2;
}

void EconomyRecord::OnCofferDeposit(int value) {
    if (value > 0) _thisSecond += value;
}
void EconomyRecord::OnMineBought(int, bool) {
    mark(Purchase::Mine);
}
void EconomyRecord::OnForgeLevelBought(int) {
    mark(Purchase::ForgeLevel);
}
void EconomyRecord::OnCardBought(int) {
    mark(Purchase::Card);
}
void EconomyRecord::OnSkinBought(int) {
    mark(Purchase::Skin);
}
void EconomyRecord::OnAbilityBought(int) {
    mark(Purchase::Ability);
}

}  // namespace gf
