#include "ui/SfxManager.h"

#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "util/Spawnery.h"

namespace gf {

void SfxManager::Awake() {
    _enabled = SD::Load(SD::KEY_SFX, true);
    Instance = this;
}

// A reloaded scene makes its own manager; the old one must not leave a dangling instance behind.
void SfxManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

SfxManager::SfxManager() {
    Listen<&SfxManager::BeltSwipe>(ConveyorBeltChannels::onSwipe);
    Listen<&SfxManager::CartSwipe>(MinecartTrainChannels::onSwipe);
    Listen<&SfxManager::SpecialBoost>(MiningSpecialChannels::onBoost);
    Listen<&SfxManager::CartNugget>(MinecartTrainChannels::onDeposit);
    Listen<&SfxManager::ConveyorDeposit>(ConveyorBeltChannels::onDeposit);
    Listen<&SfxManager::DorfPurchased>(GoldManagerChannels::onDorfPurchased);
    Listen<&SfxManager::ForgeUpgrade>(ForgeMasterChannels::onLevelUp);
    Listen<&SfxManager::AdBoost>(AdManagerChannels::onAdWatched);
    Listen<&SfxManager::OnTap>(MiningSpecialChannels::onTap);
    Listen<&SfxManager::SFXUpdate>(SettingsMenuChannels::onSFX);
    Listen<&SfxManager::ShortOfGold>(GoldManagerChannels::onShortOfGold);
}

void SfxManager::Play(const std::string& sfxName) {
    if (!_enabled || !world().application.presenting) return;
    // The pool has already warned when it knows no such sound.
    if (GameObject* sound = Spawnery::Spawn("SFX" + sfxName)) sound->SetParent(&gameObject());
}

void SfxManager::BeltSwipe() {
    Play("ConveyorSwipe");
}

void SfxManager::CartSwipe() {
    Play("MinetrainSwipe");
}

void SfxManager::SpecialBoost(float, int, int) {
    Play("Special");
}

void SfxManager::CartNugget(int value) {
    if (value > 0) Play("ForgeNugget");
}

void SfxManager::ConveyorDeposit(int) {
    Play("IngotBanked");
}

void SfxManager::DorfPurchased(int, bool last) {
    Play(last ? "RowPurchased" : "DorfPurchase");
}

void SfxManager::ForgeUpgrade(int) {
    Play("ForgeUpgrade");
}

void SfxManager::AdBoost(AdID id, float, int, int) {
    if (id == AdID::TwoMinBoost) Play("2MinBoost");
}

// Every tap rings the bell; the tap sound marks only a change of the stack count.
void SfxManager::OnTap(float, int stack, int) {
    Play("Bell");
    if (stack == _tapStack) return;
    _tapStack = stack;
    Play("Tap");
}

void SfxManager::ShortOfGold(int) {
    Play("NotEnoughGold");
}

void SfxManager::SFXUpdate(bool sfxEnabled) {
    _enabled = sfxEnabled;
}

}  // namespace gf
