#include "ui/IncomeRate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/Channels.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "util/RT.h"

namespace gf {

namespace {
std::size_t slotOf(long long second) {
    return static_cast<std::size_t>(second % (IncomeRate::windowSeconds + 1));
}
}  // namespace

IncomeRate::IncomeRate() {
    Listen<&IncomeRate::OnDeposit>(ConveyorBeltChannels::onDeposit);
}

void IncomeRate::Start() {
    _text = gameObject().GetComponentInChildren<TextLabel>();
    show();
    InvokeRepeating("ShowIncome", 1, 1, [this] { show(); });
}

void IncomeRate::Update(float dt) {
    const auto before = static_cast<long long>(_elapsed);
    _elapsed += dt;
    // Seconds that start now begin empty; a frame longer than the window empties them all.
    const long long after = static_cast<long long>(_elapsed);
    for (long long s = before + 1; s <= after && s <= before + windowSeconds + 1; ++s)
        _perSecond[slotOf(s)] = 0;
}

void IncomeRate::OnDeposit(int value) {
    if (value > 0) _perSecond[slotOf(static_cast<long long>(_elapsed))] += value;
}

double IncomeRate::rate() const {
    const auto current = static_cast<long long>(_elapsed);
    if (current == 0) return 0;
    const std::int64_t all = std::accumulate(_perSecond.begin(), _perSecond.end(), std::int64_t{0});
    const auto span = static_cast<double>(std::min<long long>(current, windowSeconds));
    return static_cast<double>(all - _perSecond[slotOf(current)]) / span;
}

void IncomeRate::show() {
    if (!_text) return;
    const double perSecond = rate();
    // Early on the income is a fraction of a gold a second; a tenth shows that it is moving.
    _text->text =
        '+' +
        (perSecond < 10
             ? RT::FormatNumber(perSecond, 1)
             : RT::ShorthandInt(static_cast<std::int32_t>(std::min(std::lround(perSecond), 2147483647L)))) +
        "/S";
}

}  // namespace gf
