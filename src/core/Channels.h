#pragma once

// Every channel of the game, in one place, so that a listener compiles before its raiser exists. Each
// owner class inherits its struct, which makes the channel reachable as Owner::onSomething and its
// delegate type as Owner::SomethingEvent. Channels and the boost state belong to the calling thread's
// world.

#include <string>

#include "core/Channel.h"
#include "core/GameTypes.h"
#include "engine/PerWorld.h"

namespace gf {

// A declaration is enough here, as the card travels by reference; a listener that reads its fields
// needs core/Card.h.
struct Card;

// These serve only as owner arguments, so incomplete types will do. A name here must be that of
// the class that raises, or its call to Raise will not compile.
class GoldManager;
class DorfMine;
class BuyDorfDialogue;
class MinecartTrain;
class ForgeMaster;
class ConveyorBelt;
class MiningSpecial;
class IdleManager;
class AdManager;
class CardManager;
class ShopContent;
class AbilityItem;
class ForgeMasterSkin;
class BuyForgeMasterDialogue;
class SettingsMenu;

struct GoldManagerChannels {
    using GoldEvent = void(int value);
    using DorfEvent = void(int index, bool last);
    static inline Channel<GoldManager, GoldEvent> onGoldUpdated;
    static inline Channel<GoldManager, GoldEvent> onForgeMasterUpgrade;
    static inline Channel<GoldManager, GoldEvent> onSkinPurchased;
    static inline Channel<GoldManager, GoldEvent> onAbilityPurchased;
    static inline Channel<GoldManager, GoldEvent> onCardPurchased;
    static inline Channel<GoldManager, DorfEvent> onDorfPurchased;
    // A purchase the balance did not cover, with its price: the player is told, nothing else changes.
    static inline Channel<GoldManager, GoldEvent> onShortOfGold;
};

struct DorfMineChannels {
    using MineEvent = void(int index, int price, bool last, std::string dwarfName, std::string sprite);
    // The strings are passed by value, so each listener gets its own copies and may change them
    // without affecting the next.
    static inline Channel<DorfMine, MineEvent> onPurchase;
};

struct BuyDorfDialogueChannels {
    using PurchaseEvent = void(int index, int price, bool last);
    // Other structs have an onPurchase too, with other parameters; each is a separate channel, so
    // name it through its owner.
    static inline Channel<BuyDorfDialogue, PurchaseEvent> onPurchase;
};

struct MinecartTrainChannels {
    using ReceiveEvent = void(int index, int value);
    using DepositEvent = void(int amount);
    using SwipeEvent = void();
    static inline Channel<MinecartTrain, ReceiveEvent> onReceive;
    static inline Channel<MinecartTrain, DepositEvent> onDeposit;
    static inline Channel<MinecartTrain, SwipeEvent> onSwipe;
};

struct ForgeMasterChannels {
    using IngotEvent = void(int value, bool isBlood);
    using PurchaseEvent = void(int price, bool maxLevel);
    using ForgeEvent = void(int value);
    static inline Channel<ForgeMaster, IngotEvent> onIngot;
    static inline Channel<ForgeMaster, PurchaseEvent> onPurchase;
    static inline Channel<ForgeMaster, ForgeEvent> onUpdate;
    static inline Channel<ForgeMaster, ForgeEvent> onLevelUp;
};

struct ConveyorBeltChannels {
    using BeltEvent = void(int value);
    using SwipeEvent = void();
    static inline Channel<ConveyorBelt, BeltEvent> onDeposit;
    // Separate from the minecart train's onSwipe, though both carry no arguments.
    static inline Channel<ConveyorBelt, SwipeEvent> onSwipe;
};

struct MiningSpecialChannels {
    using SpecialEvent = void(float percent);
    using SpecialBoost = void(float power, int inventory, int seconds);
    using TapBoost = void(float power, int stack, int seconds);
    static inline Channel<MiningSpecial, SpecialEvent> onSpecialFill;
    // SpecialBoost and TapBoost are the same type to the compiler; only the channel tells whether
    // the middle number is an inventory or a stack.
    static inline Channel<MiningSpecial, SpecialBoost> onBoost;
    static inline Channel<MiningSpecial, TapBoost> onTap;

    // The special boost in force, described for dwarves that arrive while it runs.
    static inline PerWorld<float> CurrentPower{1};
    static inline PerWorld<int> CurrentInv{1};
    static inline PerWorld<int> CurrentSeconds{0};
};

struct IdleManagerChannels {
    using IdleEvent = void(float pauseLength, int goldReward);
    static inline Channel<IdleManager, IdleEvent> onResume;
    // Time away that was played: its minutes, the gold the mine made meanwhile, and what the idle ad pays.
    using PlayedAwayEvent = void(float minutes, int mined, int adReward);
    static inline Channel<IdleManager, PlayedAwayEvent> onPlayedAway;
};

struct AdManagerChannels {
    using AdEvent = void(AdID id, float boost, int inventory, int seconds);
    using AdReadyEvent = void(AdID id);
    static inline Channel<AdManager, AdEvent> onAdWatched;
    static inline Channel<AdManager, AdReadyEvent> onAdReady;

    // The ad boost in force, described for dwarves that arrive while it runs.
    static inline PerWorld<float> CurrentPower{1};
    static inline PerWorld<int> CurrentSeconds{0};
};

struct CardManagerChannels {
    using CardEvent = void(const Card& card);
    // The reference is to the manager's own list entry, not a copy made for the event; a listener
    // that needs the card later should copy it.
    static inline Channel<CardManager, CardEvent> onDraw;
};

struct ShopContentChannels {
    using PurchaseCardEvent = void();
    using PurchaseSkinEvent = void(int index, int cost);
    static inline Channel<ShopContent, PurchaseCardEvent> onCardPurchase;
    static inline Channel<ShopContent, PurchaseSkinEvent> onSkinPurchase;
};

struct AbilityItemChannels {
    using UnlockAbilityEvent = void(int index, int cost);
    static inline Channel<AbilityItem, UnlockAbilityEvent> onUnlock;
};

struct ForgeMasterSkinChannels {
    using SkinEvent = void(int index);
    using SkinEquipEvent = void(int index);
    // Both aliases are void(int), so one handler fits all three channels and cannot tell from its
    // argument which one was raised.
    static inline Channel<ForgeMasterSkin, SkinEvent> onSelected;
    static inline Channel<ForgeMasterSkin, SkinEquipEvent> onEquipped;
    static inline Channel<ForgeMasterSkin, SkinEquipEvent> onUnavailable;
};

struct BuyForgeMasterDialogueChannels {
    // The skin update carries the equipped skin index in its price parameter.
    using PurchaseEvent = void(int price);
    static inline Channel<BuyForgeMasterDialogue, PurchaseEvent> onPurchase;
    static inline Channel<BuyForgeMasterDialogue, PurchaseEvent> onSkinUpdate;
};

struct SettingsMenuChannels {
    using SettingsEvent = void(bool sfxEnabled);
    using SleepEvent = void(int sleep);
    static inline Channel<SettingsMenu, SettingsEvent> onSFX;
    // Channel's binding calls the method with ordinary conversions, so Subscribe would also take a
    // bool handler here, and any non-zero number would reach it as true.
    static inline Channel<SettingsMenu, SleepEvent> onSleep;
};

}  // namespace gf
