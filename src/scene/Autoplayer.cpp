#include "scene/Autoplayer.h"

#include <cmath>
#include <cstdint>

#include "cards/CardManager.h"
#include "core/SD.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "engine/TouchableItem.h"
#include "shop/AbilityItem.h"
#include "shop/ForgeMasterSkin.h"

namespace gf {

namespace {
constexpr std::size_t catchUpSeconds = 30;
// A draw may take up to half the gold in hand, an ability or a costume a quarter.
constexpr int drawShare = 2;
constexpr int luxuryShare = 4;

bool plenty(int price, int share) {
    return price >= 0 && static_cast<std::int64_t>(price) * share <= SD::Load(SD::KEY_GOLD, 0);
}
// How long a player waits for the greeting's ad to be offered, and how often the bell is rung.
constexpr long greetingPatience = 10;
constexpr long bellEvery = 60;
}  // namespace

// A feature teaches the player by adding its move here, where a steady player would weigh it.
// The shop's goods come first but only out of plenty, so they never hold up the forge or the mines by much.
const std::vector<Autoplayer::Move> Autoplayer::moves = {
    &Autoplayer::sitThroughTheAd,       &Autoplayer::answerTheGreeting, &Autoplayer::clickTheFullSpecialBar,
    &Autoplayer::ringTheBellNowAndThen, &Autoplayer::watchTheBoostAd,   &Autoplayer::drawACard,
    &Autoplayer::buyAnAbility,          &Autoplayer::buyACostume,       &Autoplayer::levelTheForge,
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
    putTheCardAway();
    for (Move move : moves)
        if ((this->*move)()) return;
}

bool Autoplayer::sitThroughTheAd() {
    return shown(named("Ad Card"));
}

bool Autoplayer::answerTheGreeting() {
    GameObject* window = named("Idle Reward Window");
    if (!shown(window)) {
        _greetedAt = -1;
        _greetingAdTaken = false;
        return false;
    }
    if (_greetedAt < 0) _greetedAt = _seconds;
    if (!_greetingAdTaken && touch(window->find("Watch Ad"))) {
        _greetingAdTaken = true;
        return true;
    }
    if (_greetingAdTaken || _seconds - _greetedAt >= greetingPatience) touch(window->find("Close"));
    return true;
}

bool Autoplayer::clickTheFullSpecialBar() {
    GameObject* button = named("Special Button");
    if (button && shown(button->find("Lit"))) touch(button);
    return false;
}

bool Autoplayer::ringTheBellNowAndThen() {
    if (_seconds % bellEvery == 0) touch(named("Bell"));
    return false;
}

bool Autoplayer::watchTheBoostAd() {
    GameObject* button = named("Boost Button");
    return button && shown(button->find("Lit")) && touch(button);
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

void Autoplayer::putTheCardAway() {
    if (GameObject* card = named("Card Draw Window"); shown(card)) touch(card->find("Tap To Close"));
}

bool Autoplayer::inTheShop(const std::vector<GameObject*>& controls) {
    GameObject* shop = named("Shop Window");
    if (!touch(named("Shop Button")) || !shown(shop)) return false;
    bool done = true;
    for (GameObject* control : controls) done = done && touch(control);
    touch(shop->find("Close"));
    return done;
}

bool Autoplayer::drawACard() {
    const CardManager* deck = CardManager::Instance;
    const int price = deck ? deck->GetCost() : -1;
    if (!plenty(price, drawShare)) return false;
    GameObject* goods = named("Gold Content");
    return goods && inTheShop({goods->find("Draw")});
}

bool Autoplayer::buyAnAbility() {
    GameObject* goods = named("Gold Content");
    if (!goods) return false;
    const AbilityItem* cheapest = nullptr;
    for (GameObject* child : goods->children())
        if (const auto* ability = child->GetComponent<AbilityItem>();
            ability && !SD::Exists(SD::KEY_ABILITY + std::to_string(ability->index)) &&
            (!cheapest || ability->cost < cheapest->cost))
            cheapest = ability;
    if (!cheapest || !plenty(cheapest->cost, luxuryShare)) return false;
    return inTheShop({cheapest->gameObject().find("Unlock")});
}

bool Autoplayer::buyACostume() {
    GameObject* goods = named("Gold Content");
    if (!goods) return false;
    const ForgeMasterSkin* cheapest = nullptr;
    for (GameObject* child : goods->children())
        if (const auto* skin = child->GetComponent<ForgeMasterSkin>();
            skin && !ForgeMasterSkin::Owned(skin->index) && (!cheapest || skin->cost < cheapest->cost))
            cheapest = skin;
    if (!cheapest || !plenty(cheapest->cost, luxuryShare)) return false;
    const std::string entry = cheapest->gameObject().name();
    // A second touch on the picked entry would clear the pick.
    std::vector<GameObject*> controls = {&cheapest->gameObject(), goods->find("Buy Skin")};
    if (cheapest->isSelected()) controls.erase(controls.begin());
    if (!inTheShop(controls)) return false;
    // A new costume goes on at once: the master's wardrobe, the entry, and the dialog closed again.
    GameObject* window = named("Forge Master Window");
    if (touch(named("Forge Master")) && shown(window)) {
        touch(window->find(entry));
        touch(window->find("Close"));
    }
    return true;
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
