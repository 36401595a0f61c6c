#include "app/StateSummary.h"

#include <cstdio>

#include "core/SD.h"
#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "forge/CartGold.h"
#include "forge/GoldIngot.h"
#include "mining/DwarfMovement.h"
#include "ui/FloatingText.h"

namespace gf {

namespace {
template <class T>
int countIn(const Scene& scene) {
    std::vector<T*> found;
    for (GameObject* root : scene.roots())
        if (!root->destroyRequested()) root->GetComponentsInChildren(found);
    return static_cast<int>(found.size());
}
}  // namespace

StateSummary StateSummary::read(const Scene& scene) {
    StateSummary s;
    s.gold = SD::Load(SD::KEY_GOLD, 0);
    s.forgeGold = SD::Load(SD::KEY_FORGE, 0);
    s.beltTotal = SD::Load(SD::KEY_CONVEYOR, 0);
    s.forgeLevel = SD::Load(SD::KEY_FORGEMASTERLV, 0) + 1;
    s.ownedMines = static_cast<int>(SD::LoadList(SD::KEY_MINESTATES, {}).size());
    s.dwarves = countIn<DwarfMovement>(scene);
    s.goldPiles = countIn<CartGold>(scene);
    s.ingots = countIn<GoldIngot>(scene);
    s.floatingTexts = countIn<FloatingText>(scene);
    s.soundObjects = countIn<AudioSource>(scene);
    return s;
}

std::string StateSummary::toJson() const {
    char buffer[512];
    std::snprintf(
        buffer, sizeof buffer,
        "{\"game_seconds\": %.3f, \"frames\": %ld, \"wall_seconds\": %.3f, \"gold\": %d, "
        "\"forge_gold\": %d, \"belt_total\": %d, \"forge_level\": %d, \"owned_mines\": %d, "
        "\"objects\": {\"dwarves\": %d, \"gold_piles\": %d, \"ingots\": %d, \"floating_texts\": %d, "
        "\"sound_objects\": %d}}",
        gameSeconds, frames, wallSeconds, gold, forgeGold, beltTotal, forgeLevel, ownedMines, dwarves,
        goldPiles, ingots, floatingTexts, soundObjects);
    return buffer;
}

}  // namespace gf
