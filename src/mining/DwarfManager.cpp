/*
 * Decides which slots are owned and passes that on to the DorfMine objects. Awake collects the
 * slots, Start loads or creates the saved list and sets up each slot from it, and later purchases
 * and cards all go through DorfPurchased. Slots are owned in order, so the length of _mineStates
 * is also the index of the next one to buy.
 */
#include "mining/DwarfManager.h"

#include "core/Card.h"
#include "core/Channels.h"
#include "core/GameTypes.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "mining/DorfMine.h"

namespace gf {

int DwarfManager::PriceFor(int index) const {
    if (index < 0) return 0;
    int row = index / minesPerRow;
    int column = index % minesPerRow;
    // The second term is the row's starting price and the first the rise along it: row 1, column 2
    // costs 40 + 100 = 140, and slot 0 costs nothing.
    return 10 * column * (row + 1) + 50 * row * (row + 1);
}

void DwarfManager::DorfPurchased(int index, bool /*last*/) {
    if (index < static_cast<int>(_mineStates.size())) return;
    // A slot the scene does not have cannot be owned.
    if (static_cast<std::size_t>(index) >= _mines.size()) return;
    _mineStates.push_back(true);
    _mines[index]->Unlock();
    _nextIndex = static_cast<int>(_mineStates.size());
    // Must follow Unlock: the next slot shows its buy marker only if its parent already counts as
    // owned.
    if (static_cast<std::size_t>(index) + 1 < _mines.size()) _mines[index + 1]->Enable();
    SD::SaveList(SD::KEY_MINESTATES, _mineStates);
}

void DwarfManager::CardDrawn(const Card& card) {
    // Cards may grant more mines than the scene has: the unlocks stop at the last slot.
    if (card.Type == CardType::DwarfUnlock) {
        for (int i = 0; i < card.Value && !allOwned(); ++i) DorfPurchased(_nextIndex, false);
    } else if (card.Type == CardType::RowUnlock) {
        if (allOwned()) return;
        // Bought before the loop's test because at the start of a row the remainder is already 0,
        // and the loop alone would unlock nothing.
        DorfPurchased(_nextIndex, false);
        while (_nextIndex % minesPerRow != 0 && !allOwned()) DorfPurchased(_nextIndex, false);
    }
}

void DwarfManager::Awake() {
    Instance = this;
    if (minesParent) minesParent->GetComponentsInChildren(_mines, false);
}

DwarfManager::DwarfManager() {
    Listen<&DwarfManager::DorfPurchased>(GoldManagerChannels::onDorfPurchased);
    Listen<&DwarfManager::CardDrawn>(CardManagerChannels::onDraw);
}

void DwarfManager::Start() {
    if (SD::Exists(SD::KEY_MINESTATES)) {
        _mineStates = SD::LoadList(SD::KEY_MINESTATES, {});
    } else {
        _mineStates = {true};
        SD::SaveList(SD::KEY_MINESTATES, _mineStates);
    }
    for (std::size_t i = 0; i < _mines.size(); ++i) {
        int index = static_cast<int>(i);
        bool owned = i < _mineStates.size() && _mineStates[i];
        _mines[i]->Set(index, PriceFor(index), CapacityFor(index), owned);
    }
    _nextIndex = static_cast<int>(_mineStates.size());
}

void DwarfManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace gf
