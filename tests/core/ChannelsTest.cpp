/*
 * Pins the delegate types of the game's channels at compile time, so a changed signature stops the
 * build before any test runs. The comparison is exact: return type, parameter types and their
 * order must all match, and an implicit conversion is not enough.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "core/Channels.h"

namespace gf {
namespace {

// Listeners are written against these delegate names before their raisers exist; a rename here breaks
// them all at once, so the names are pinned.
template <class Delegate, class Signature>
constexpr bool is = std::is_same_v<Delegate, Signature>;

static_assert(is<IdleManagerChannels::IdleEvent, void(float, int)>);
static_assert(is<MiningSpecialChannels::SpecialEvent, void(float)>);
static_assert(is<MiningSpecialChannels::SpecialBoost, void(float, int, int)>);
static_assert(is<MiningSpecialChannels::TapBoost, void(float, int, int)>);
static_assert(is<AdManagerChannels::AdEvent, void(AdID, float, int, int)>);
static_assert(is<AdManagerChannels::AdReadyEvent, void(AdID)>);
static_assert(is<CardManagerChannels::CardEvent, void(const Card&)>);
static_assert(is<ShopContentChannels::PurchaseSkinEvent, void(int, int)>);
static_assert(is<ShopContentChannels::PurchaseCardEvent, void()>);
static_assert(is<AbilityItemChannels::UnlockAbilityEvent, void(int, int)>);
static_assert(is<ForgeMasterSkinChannels::SkinEvent, void(int)>);
static_assert(is<ForgeMasterSkinChannels::SkinEquipEvent, void(int)>);
// Compares the whole channel type, so the owner is pinned along with the event.
static_assert(is<decltype(ForgeMasterSkinChannels::onEquipped),
                 Channel<ForgeMasterSkin, ForgeMasterSkinChannels::SkinEquipEvent>>);
static_assert(is<decltype(ForgeMasterSkinChannels::onUnavailable),
                 Channel<ForgeMasterSkin, ForgeMasterSkinChannels::SkinEquipEvent>>);
// This channel carries its owner's PurchaseEvent, whatever its own name suggests.
static_assert(is<decltype(BuyForgeMasterDialogueChannels::onSkinUpdate),
                 Channel<BuyForgeMasterDialogue, BuyForgeMasterDialogueChannels::PurchaseEvent>>);
static_assert(is<SettingsMenuChannels::SettingsEvent, void(bool)>);
static_assert(is<SettingsMenuChannels::SleepEvent, void(int)>);

// Gives the test run an entry to report; the assertions above have done their work once this
// compiles.
TEST(ChannelsTest, DelegateNamesArePinnedAtCompileTime) {
    SUCCEED();
}

}  // namespace
}  // namespace gf
