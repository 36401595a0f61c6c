#include "mining/BuyDorfDialogue.h"

#include "core/GameTypes.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "mining/DwarfManager.h"
#include "util/RT.h"

namespace gf {

BuyDorfDialogue::BuyDorfDialogue() {
    Listen<&BuyDorfDialogue::Show>(DorfMineChannels::onPurchase);
    Listen<&BuyDorfDialogue::UpdateButtons>(GoldManagerChannels::onGoldUpdated);
}

void BuyDorfDialogue::Start() {
    window->SetActive(false);
}

void BuyDorfDialogue::Show(int index, int price, bool last, std::string name, std::string sprite) {
    _index = index;
    _price = price;
    _last = last;
    const int gold = SD::Load(SD::KEY_GOLD, 0);
    window->SetActive(true);
    ShowPriceAndCount();
    labelName->text = RT::ToUpperAscii(std::move(name));
    labelName->maxChars = static_cast<int>(labelName->text.size());
    spriteDorf->spriteName = std::move(sprite);
    UpdateButtons(gold);
}

void BuyDorfDialogue::UpdateButtons(int gold) {
    buttonOn->SetActive(gold >= _price);
    buttonOff->SetActive(gold < _price);
}

void BuyDorfDialogue::Yes() {
    // The ledger pays and the roster unlocks the slot before this returns.
    onPurchase.Raise(_index, _price, _last);
    if (_last) {
        window->SetActive(false);
        return;
    }
    // The next slot of the row keeps the name and portrait: a row's slots share their dwarf.
    ++_index;
    _price = DwarfManager::Instance->PriceFor(_index);
    _last = (_index + 1) % minesPerRow == 0;
    ShowPriceAndCount();
    UpdateButtons(SD::Load(SD::KEY_GOLD, 0));
}

void BuyDorfDialogue::No() {
    window->SetActive(false);
}

void BuyDorfDialogue::ShowPriceAndCount() {
    const std::string price = '$' + RT::ShorthandInt(_price);
    labelPriceOn->text = price;
    labelPriceOff->text = price;
    // A slot's place in its row is how many of the row's slots are already owned.
    labelCount->text = std::to_string(_index % minesPerRow) + " / " + std::to_string(minesPerRow);
    labelAdds->text = "ADDS " + std::to_string(DwarfManager::Instance->CapacityFor(_index)) + " GOLD A TRIP";
}

}  // namespace gf
