#include "core/GoldManager.h"

#include <algorithm>
#include <limits>

#include "cards/CardManager.h"
#include "core/Card.h"
#include "core/SD.h"
#include "engine/Input.h"
#include "util/SavedMath.h"

namespace gf {

namespace {
// A balance that wrapped past the 32-bit range would turn a rich player's gold negative, so sums stop
// at the limits instead.
}  // namespace

GoldManager::GoldManager() {
    Listen<&GoldManager::OnIngotDeposited>(ConveyorBeltChannels::onDeposit);
    Listen<&GoldManager::BuyDorf>(BuyDorfDialogueChannels::onPurchase);
    Listen<&GoldManager::BuyForgeUpgrade>(BuyForgeMasterDialogueChannels::onPurchase);
    Listen<&GoldManager::BuySkin>(ShopContentChannels::onSkinPurchase);
    Listen<&GoldManager::BuyAbility>(AbilityItemChannels::onUnlock);
    Listen<&GoldManager::BuyCard>(ShopContentChannels::onCardPurchase);
    Listen<&GoldManager::AdWatched>(AdManagerChannels::onAdWatched);
    Listen<&GoldManager::IdleResume>(IdleManagerChannels::onResume);
    Listen<&GoldManager::CardDrawn>(CardManagerChannels::onDraw);
}

// Counters and dialogs read the saved balance themselves when they first show, so nothing is announced.
void GoldManager::Start() {
    _gold = SD::Load(SD::KEY_GOLD, 0);
}

void GoldManager::Update(float) {
    if (Input::GetKeyDown(Key::Z)) Credit(10'000);
    if (Input::GetKeyDown(Key::X)) Credit(1'000'000);
    if (Input::GetKeyDown(Key::C)) Credit(100'000'000);
}

void GoldManager::Save() {
    SD::Save(SD::KEY_GOLD, _gold);
    onGoldUpdated.Raise(_gold);
}

void GoldManager::Credit(std::int64_t amount) {
    _gold = saturate(_gold + amount);
    Save();
}

bool GoldManager::Pay(int price) {
    if (_gold < price) {
        onShortOfGold.Raise(price);
        return false;
    }
    _gold = saturate(static_cast<std::int64_t>(_gold) - price);
    Save();
    return true;
}

void GoldManager::OnIngotDeposited(int value) {
    if (value >= 1) Credit(value);
}

void GoldManager::BuyDorf(int index, int price, bool last) {
    if (Pay(price)) onDorfPurchased.Raise(index, last);
}

void GoldManager::BuyForgeUpgrade(int price) {
    if (Pay(price)) onForgeMasterUpgrade.Raise(1);
}

void GoldManager::BuySkin(int index, int price) {
    if (Pay(price)) onSkinPurchased.Raise(index);
}

void GoldManager::BuyAbility(int index, int price) {
    if (Pay(price)) onAbilityPurchased.Raise(index);
}

void GoldManager::BuyCard() {
    if (!CardManager::Instance) return;
    const int cost = CardManager::Instance->GetCost();
    if (cost >= 0 && Pay(cost)) onCardPurchased.Raise(0);
}

// For the idle-reward placement the inventory slot carries the gold; the boost ad pays nothing here.
void GoldManager::AdWatched(AdID id, float, int inventory, int) {
    if (id == AdID::IdleReward) Credit(inventory);
}

// Even an empty payout is saved and announced, so the counters refresh on every return.
void GoldManager::IdleResume(float, int gold) {
    Credit(gold);
}

void GoldManager::CardDrawn(const Card& card) {
    if (card.Type == CardType::Gold) Credit(card.Value);
}

}  // namespace gf
