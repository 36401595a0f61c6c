#include "ui/SfxManager.h"

#include "core/SD.h"
#include "engine/GameObject.h"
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

void SfxManager::OnEnable() {
    ConveyorBeltChannels::onSwipe.Subscribe<&SfxManager::BeltSwipe>(this);
    MinecartTrainChannels::onSwipe.Subscribe<&SfxManager::CartSwipe>(this);
    MiningSpecialChannels::onBoost.Subscribe<&SfxManager::SpecialBoost>(this);
    MinecartTrainChannels::onDeposit.Subscribe<&SfxManager::CartNugget>(this);
    ConveyorBeltChannels::onDeposit.Subscribe<&SfxManager::ConveyorDeposit>(this);
    GoldManagerChannels::onDorfPurchased.Subscribe<&SfxManager::DorfPurchased>(this);
    ForgeMasterChannels::onLevelUp.Subscribe<&SfxManager::ForgeUpgrade>(this);
    AdManagerChannels::onAdWatched.Subscribe<&SfxManager::AdBoost>(this);
    MiningSpecialChannels::onTap.Subscribe<&SfxManager::OnTap>(this);
    SettingsMenuChannels::onSFX.Subscribe<&SfxManager::SFXUpdate>(this);
}

void SfxManager::OnDisable() {
    ConveyorBeltChannels::onSwipe.Unsubscribe<&SfxManager::BeltSwipe>(this);
    MinecartTrainChannels::onSwipe.Unsubscribe<&SfxManager::CartSwipe>(this);
    MiningSpecialChannels::onBoost.Unsubscribe<&SfxManager::SpecialBoost>(this);
    MinecartTrainChannels::onDeposit.Unsubscribe<&SfxManager::CartNugget>(this);
    ConveyorBeltChannels::onDeposit.Unsubscribe<&SfxManager::ConveyorDeposit>(this);
    GoldManagerChannels::onDorfPurchased.Unsubscribe<&SfxManager::DorfPurchased>(this);
    ForgeMasterChannels::onLevelUp.Unsubscribe<&SfxManager::ForgeUpgrade>(this);
    AdManagerChannels::onAdWatched.Unsubscribe<&SfxManager::AdBoost>(this);
    MiningSpecialChannels::onTap.Unsubscribe<&SfxManager::OnTap>(this);
    SettingsMenuChannels::onSFX.Unsubscribe<&SfxManager::SFXUpdate>(this);
}

void SfxManager::Play(const std::string& sfxName) {
    if (!_enabled) return;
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

void SfxManager::SFXUpdate(bool sfxEnabled) {
    _enabled = sfxEnabled;
}

}  // namespace gf
