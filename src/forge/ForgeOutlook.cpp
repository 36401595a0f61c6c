/*
 * Turns the forge master's rates, the gold in the forge and the balance into the outlook's texts
 * and signs. The channel handlers only store the latest amounts; Update compares them and the
 * master's level with the last triple shown and redraws on a difference. Drawing works everything
 * out afresh from those three numbers, and without a master nothing is drawn.
 */
#include "forge/ForgeOutlook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "forge/ForgeMaster.h"
#include "util/RT.h"

namespace gf {

namespace {
std::string perSecond(float rate) {
    // The cap comes before the cast because converting a float beyond the int32 range is
    // undefined. A rate of 2 gold per 3 seconds, 0.67, rounds to 1.
    return RT::ShorthandInt(static_cast<std::int32_t>(std::min(std::nearbyint(rate), 2.0e9f))) + "/S";
}
}  // namespace

ForgeOutlook::ForgeOutlook() {
    Listen<&ForgeOutlook::ForgeUpdate>(ForgeMasterChannels::onUpdate);
    Listen<&ForgeOutlook::GoldUpdate>(GoldManagerChannels::onGoldUpdated);
}

void ForgeOutlook::Start() {
    // The saved amounts stand in until the first events arrive.
    _forgeGold = SD::Load(SD::KEY_FORGE, 0);
    _gold = SD::Load(SD::KEY_GOLD, 0);
    show();
}

void ForgeOutlook::ForgeUpdate(int forgeGold) {
    _forgeGold = forgeGold;
}

void ForgeOutlook::GoldUpdate(int gold) {
    _gold = gold;
}

// The level changes through the ledger, a card or a saved value, so it is read each frame; the texts
// and the affordable levels are worked out again only when something they depend on moved.
void ForgeOutlook::Update(float) {
    if (!master) return;
    const std::array<int, 3> now{master->level(), _forgeGold, _gold};
    if (_shown == now) return;
    // An empty `_shown` equals no triple, so the first Update with a master always draws.
    _shown = now;
    show();
}

bool ForgeOutlook::behind() const {
    // At 20 gold a second the limit is 600: exactly 600 is not yet behind, 601 is.
    return master &&
           static_cast<float>(_forgeGold) > master->GoldPerSecondAt(master->level()) * behindSeconds;
}

std::pair<int, long long> ForgeOutlook::affordableLevels(int gold) const {
    if (!master) return {0, 0};
    int levels = 0;
    long long total = 0;
    // With prices 800 and 1600 and 2000 gold, the first fits and the second would make 2400, so
    // the result is one level for 800.
    for (int level = master->level(); level < master->maxLevel; ++level) {
        const long long price = master->LevelUpCostAt(level);
        if (total + price > gold) break;
        total += price;
        ++levels;
    }
    return {levels, total};
}

void ForgeOutlook::show() {
    if (!master) return;
    const int level = master->level();
    const bool top = level >= master->maxLevel;
    const bool isBehind = behind();
    if (rates) {
        const std::string now = perSecond(master->GoldPerSecondAt(level));
        const std::string text =
            top ? "HAMMERS " + now : now + " > " + perSecond(master->GoldPerSecondAt(level + 1));
        if (rates->text != text) rates->text = text;
    }
    if (hint) hint->text = isBehind ? "THE FORGE CAN'T KEEP UP" : "THE FORGE WAITS FOR GOLD";
    if (behindSign && behindSign->activeSelf() != isBehind) behindSign->SetActive(isBehind);
    const auto [levels, total] = affordableLevels(_gold);
    const bool many = !top && levels >= 2;
    if (buyAll && buyAll->activeSelf() != many) buyAll->SetActive(many);
    // The total fits an int32 here, since it never exceeds the int balance it was measured
    // against.
    if (many && buyAllLabel)
        buyAllLabel->text =
            std::to_string(levels) + " LEVELS\n$" + RT::ShorthandInt(static_cast<std::int32_t>(total));
}

}  // namespace gf
