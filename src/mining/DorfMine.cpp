/*
 * Keeps one slot's ownership and shows it through two pictures, the worked mine and the buy
 * marker. Set and Unlock store the state first and then call SpawnDorf, which reads it to switch
 * the pictures and create the dwarf. A tap on the marker only raises onPurchase; the slot stays
 * locked until Unlock is called.
 */
#include "mining/DorfMine.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TouchableItem.h"
#include "mining/DwarfMovement.h"

namespace gf {

void DorfMine::Set(int index, int price, int nuggets, bool unlocked) {
    _index = index;
    _unlocked = unlocked;
    this->price = price;
    dwarfGoldCapacity = nuggets;
    SpawnDorf();
}

void DorfMine::SpawnDorf() {
    mineSprite->SetActive(_unlocked);
    // A locked slot whose parent is locked too shows neither picture; Enable runs this check again
    // once the parent is owned.
    buySprite->SetActive(!_unlocked && (!parent || parent->isUnlocked()));
    if (!_unlocked || !dorfPrefab) return;

    GameObject& dwarf = scene().Instantiate(*dorfPrefab, gameObject().position(), Quat::identity());
    auto* movement = dwarf.GetComponent<DwarfMovement>();
    if (!movement) return;
    movement->target = dorfTarget;
    movement->train = train;
    movement->nuggetCapacity = dwarfGoldCapacity;
    // A newcomer joins the boosts in force for the seconds they have left, so it ends with everyone else.
    if (MiningSpecialChannels::CurrentSeconds > 0)
        movement->StartRoutine(movement->Boosted(MiningSpecialChannels::CurrentPower,
                                                 MiningSpecialChannels::CurrentInv,
                                                 MiningSpecialChannels::CurrentSeconds));
    // A separate routine from the one above, so both boosts can run at once and each ends on its
    // own time; this one adds speed but no extra nuggets.
    if (AdManagerChannels::CurrentSeconds > 0)
        movement->StartRoutine(
            movement->Boosted(AdManagerChannels::CurrentPower, 0, AdManagerChannels::CurrentSeconds));
}

void DorfMine::Unlock() {
    _unlocked = true;
    SpawnDorf();
}

void DorfMine::Enable() {
    SpawnDorf();
}

void DorfMine::Purchase() {
    onPurchase.Raise(_index, price, isLast, dwarfName, sprite);
}

void DorfMine::OnEnable() {
    if (!buySprite) return;
    if (auto* touchable = buySprite->GetComponent<TouchableItem>())
        touchable->AddClickHandler(this, [this] { Purchase(); });
}

void DorfMine::OnDisable() {
    if (!buySprite) return;
    if (auto* touchable = buySprite->GetComponent<TouchableItem>()) touchable->RemoveClickHandler(this);
}

}  // namespace gf
