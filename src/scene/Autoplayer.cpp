#include "scene/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "cards/CardManager.h"
#include "core/SD.h"
#include "engine/AdsService.h"
#include "engine/Sprite.h"
#include "engine/TouchableItem.h"
#include "forge/ForgeMaster.h"
#include "shop/AbilityItem.h"
#include "shop/ForgeMasterSkin.h"

namespace gf {

namespace {
constexpr std::size_t catchUpSeconds = 30;
// A draw may take up to half the gold in hand, an ability or a costume a quarter.
constexpr int drawShare = 2;
constexpr int luxuryShare = 4;

bool plenty(int price, int share) {
    return price >= 0 && static_cast<std::int64_t>(price) * share <= SD::Load(SD::KEY_GOLD, 0);
}
// How long a player waits for the greeting's ad to be offered, and how often the bell is rung.
constexpr long greetingPatience = 10;
constexpr long bellEvery = 60;
}  // namespace

// A feature teaches the player by adding its move here, where a steady player would weigh it.
// The shop's goods come first but only out of plenty, so they never hold up the forge or the mines by much.
const std::vector<Autoplayer::Move> Autoplayer::moves = {
    &Autoplayer::sitThroughTheAd,       &Autoplayer::answerTheGreeting, &Autoplayer::clickTheFullSpecialBar,
    &Autoplayer::ringTheBellNowAndThen, &Autoplayer::watchTheBoostAd,   &Autoplayer::drawACard,
    &Autoplayer::buyAnAbility,          &Autoplayer::buyACostume,       &Autoplayer::levelTheForge,
    &Autoplayer::buyTheNextMine,
};

void Autoplayer::update(double gameSeconds, const MiningControls& controls) {
    watchTheForge(controls);
    const long second = static_cast<long>(std::floor(gameSeconds));
    while (_seconds < second) {
        ++_seconds;
        think(controls);
    }
}

// A forge that keeps up runs short between carts and its master waits; one that never runs short is
// what holds the gold back. Its stock alone says little: each cart lifts it for a moment.
void Autoplayer::watchTheForge(const MiningControls& controls) {
    const auto* master = controls.forgeMaster.GetComponent<ForgeMaster>();
    if (!master || SD::Load(SD::KEY_FORGE, 0) < master->Rate()) _forgePausedThisSecond = true;
}

void Autoplayer::think(const MiningControls& controls) {
    _forgeBusy.push_back(!_forgePausedThisSecond);
    _forgePausedThisSecond = false;
    if (_forgeBusy.size() > catchUpSeconds) _forgeBusy.pop_front();
    putTheCardAway(controls);
    for (Move move : moves)
        if ((this->*move)(controls)) return;
}

bool Autoplayer::sitThroughTheAd(const MiningControls&) {
    return AdsService::current().showing();
}

bool Autoplayer::answerTheGreeting(const MiningControls& controls) {
    const IdleDialogControls& greeting = controls.idleDialog;
    if (!shown(&greeting.window)) {
        _greetedAt = -1;
        _greetingAdTaken = false;
        return false;
    }
    if (_greetedAt < 0) _greetedAt = _seconds;
    if (!_greetingAdTaken && touch(&greeting.watchAd)) {
        _greetingAdTaken = true;
        return true;
    }
    if (_greetingAdTaken || _seconds - _greetedAt >= greetingPatience) touch(&greeting.close);
    return true;
}

bool Autoplayer::clickTheFullSpecialBar(const MiningControls& controls) {
    if (shown(&controls.boosts.specialLit)) touch(&controls.boosts.specialButton);
    return false;
}

bool Autoplayer::ringTheBellNowAndThen(const MiningControls& controls) {
    if (_seconds % bellEvery == 0) touch(&controls.boosts.bell);
    return false;
}

bool Autoplayer::watchTheBoostAd(const MiningControls& controls) {
    return shown(&controls.boosts.boostLit) && touch(&controls.boosts.boostButton);
}

bool Autoplayer::levelTheForge(const MiningControls& controls) {
    const bool behind = _forgeBusy.size() == catchUpSeconds &&
                        std::all_of(_forgeBusy.begin(), _forgeBusy.end(), [](bool busy) { return busy; });
    if (!behind) return false;
    // The marker by the master says a level is affordable; without it, look at what the dialog offers.
    const bool affordable = shown(&controls.upgradeMarker);
    if (!touch(&controls.forgeMaster)) return false;
    const UpgradeDialogControls& dialog = controls.upgradeDialog;
    if (!shown(&dialog.window)) return false;
    if (affordable && touch(&dialog.buy)) return true;
    const bool topLevel = dialog.offer.text == "MAX LEVEL";
    touch(&dialog.close);
    // At the top level there is nothing to save for: mines are the only way on.
    return !topLevel;
}

bool Autoplayer::buyTheNextMine(const MiningControls& controls) {
    GameObject* marker = nullptr;
    for (GameObject* buy : controls.buyMarkers)
        if (shown(buy)) {
            marker = buy;
            break;
        }
    if (!touch(marker)) return false;
    const BuyDialogControls& dialog = controls.buyDialog;
    if (!shown(&dialog.window)) return false;
    const bool bought = touch(&dialog.buy);
    // Buying the last mine of a row closes the dialog by itself.
    if (shown(&dialog.window)) touch(&dialog.close);
    return bought;
}

void Autoplayer::putTheCardAway(const MiningControls& controls) {
    if (shown(&controls.shop.cardWindow)) touch(&controls.shop.putCardAway);
}

bool Autoplayer::inTheShop(const ShopControls& shop, const std::vector<GameObject*>& controls) {
    if (!touch(&shop.button) || !shown(&shop.window)) return false;
    bool done = true;
    for (GameObject* control : controls) done = done && touch(control);
    touch(&shop.close);
    return done;
}

bool Autoplayer::drawACard(const MiningControls& controls) {
    const CardManager* deck = CardManager::Instance;
    const int price = deck ? deck->GetCost() : -1;
    if (!plenty(price, drawShare)) return false;
    return inTheShop(controls.shop, {&controls.shop.draw});
}

bool Autoplayer::buyAnAbility(const MiningControls& controls) {
    const AbilityControl* cheapest = nullptr;
    for (const AbilityControl& ability : controls.shop.abilities)
        if (!SD::Exists(SD::KEY_ABILITY[ability.item.index]) &&
            (!cheapest || ability.item.cost < cheapest->item.cost))
            cheapest = &ability;
    if (!cheapest || !plenty(cheapest->item.cost, luxuryShare)) return false;
    return inTheShop(controls.shop, {&cheapest->unlock});
}

bool Autoplayer::buyACostume(const MiningControls& controls) {
    const ForgeMasterSkin* cheapest = nullptr;
    for (const ForgeMasterSkin* skin : controls.shop.skins)
        if (!ForgeMasterSkin::Owned(skin->index) && (!cheapest || skin->cost < cheapest->cost)) cheapest = skin;
    if (!cheapest || !plenty(cheapest->cost, luxuryShare)) return false;
    // A second touch on the picked entry would clear the pick.
    std::vector<GameObject*> picks = {&cheapest->gameObject(), &controls.shop.buySkin};
    if (cheapest->isSelected()) picks.erase(picks.begin());
    if (!inTheShop(controls.shop, picks)) return false;
    // A new costume goes on at once: the master's wardrobe, the entry, and the dialog closed again.
    const UpgradeDialogControls& dialog = controls.upgradeDialog;
    if (touch(&controls.forgeMaster) && shown(&dialog.window)) {
        touch(dialog.wardrobe[static_cast<std::size_t>(cheapest->index)]);
        touch(&dialog.close);
    }
    return true;
}

bool Autoplayer::touch(GameObject* control) {
    if (!shown(control)) return false;
    auto* item = control->GetComponent<TouchableItem>();
    if (!item || !item->isActiveAndEnabled()) return false;
    item->Click();
    return true;
}

}  // namespace gf
