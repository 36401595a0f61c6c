#include "scene/Autoplayer.h"

#include <cmath>

#include "core/SD.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "engine/TouchableItem.h"

namespace gf {

namespace {
constexpr std::size_t catchUpSeconds = 30;
}  // namespace

// A feature teaches the player by adding its move here, where a steady player would weigh it.
const std::vector<Autoplayer::Move> Autoplayer::moves = {
    &Autoplayer::levelTheForge,
    &Autoplayer::buyTheNextMine,
};

void Autoplayer::update(double gameSeconds) {
    const long second = static_cast<long>(std::floor(gameSeconds));
    while (_seconds < second) {
        ++_seconds;
        think();
    }
}

void Autoplayer::think() {
    _forgeStock.push_back(SD::Load(SD::KEY_FORGE, 0));
    if (_forgeStock.size() > catchUpSeconds + 1) _forgeStock.pop_front();
    for (Move move : moves)
        if ((this->*move)()) return;
}

bool Autoplayer::levelTheForge() {
    const bool behind = _forgeStock.size() > catchUpSeconds && _forgeStock.back() > _forgeStock.front();
    if (!behind) return false;
    GameObject* master = named("Forge Master");
    // The marker by the master says a level is affordable; without it, look at what the dialog offers.
    const bool affordable = master && shown(master->find("Upgrade Marker"));
    if (!touch(master)) return false;
    GameObject* window = named("Forge Master Window");
    if (!shown(window)) return false;
    if (affordable && touch(window->find("Buy"))) return true;
    const auto* offer = window->find("Cannot Buy")->find("Price")->GetComponent<TextLabel>();
    const bool topLevel = offer->text == "MAX LEVEL";
    touch(window->find("Close"));
    // At the top level there is nothing to save for: mines are the only way on.
    return !topLevel;
}

bool Autoplayer::buyTheNextMine() {
    GameObject* mines = named("Mines");
    if (!mines) return false;
    GameObject* marker = nullptr;
    for (GameObject* row : mines->children()) {
        for (GameObject* slot : row->children()) {
            if (GameObject* buy = slot->find("Buy"); shown(buy)) {
                marker = buy;
                break;
            }
        }
        if (marker) break;
    }
    if (!touch(marker)) return false;
    GameObject* window = named("Buy Dwarf Window");
    if (!shown(window)) return false;
    const bool bought = touch(window->find("Buy"));
    // Buying the last mine of a row closes the dialog by itself.
    if (shown(window)) touch(window->find("Close"));
    return bought;
}

GameObject* Autoplayer::named(const std::string& name) {
    if (GameObject* known = _found[name].get()) return known;
    Scene* scene = SceneManager::active();
    GameObject* object = scene ? scene->findObject(name) : nullptr;
    _found[name] = ObjectHandle(object);
    return object;
}

bool Autoplayer::touch(GameObject* control) {
    if (!shown(control)) return false;
    auto* item = control->GetComponent<TouchableItem>();
    if (!item || !item->isActiveAndEnabled()) return false;
    item->Click();
    return true;
}

}  // namespace gf
