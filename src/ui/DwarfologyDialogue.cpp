#include "ui/DwarfologyDialogue.h"

#include "core/GameTypes.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/DwarfologyItemObject.h"
#include "util/RT.h"

namespace gf {

// Two more nuggets a row: the book tells the families apart, it does not read the roster's settings.
void DwarfologyDialogue::Start() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        GameObject& row = scene().Instantiate(*itemPrefab, content);
        row.setLocalPosition({0, itemOffset * 0.5f + itemOffset * static_cast<float>(i), 0});
        auto* item = row.GetComponent<DwarfologyItemObject>();
        item->Set(RT::ToUpperAscii(items[i].Name), RT::ToUpperAscii(items[i].Description), items[i].Sprite,
                  2 * static_cast<int>(i + 1));
        _items.push_back(item);
    }
    Hide();
}

// Row i opens once all the mines of the rows before it are owned; a mine bought while the book is open
// shows on the next opening.
void DwarfologyDialogue::Show() {
    const double owned = static_cast<double>(SD::LoadList(SD::KEY_MINESTATES, {}).size());
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (owned / static_cast<double>(minesPerRow) >= static_cast<double>(i))
            _items[i]->Show();
        else
            _items[i]->Hide();
    }
    window->SetActive(true);
}

void DwarfologyDialogue::Hide() {
    window->SetActive(false);
}

}  // namespace gf
