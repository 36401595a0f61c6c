#include "core/ClearSaveDataButton.h"

#include "core/SD.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace gf {

namespace {
void deleteKeys(const auto&... keys) {
    (SD::Delete(keys), ...);
}

void deleteProgress() {
    deleteKeys(SD::KEY_GOLD, SD::KEY_FORGE, SD::KEY_MINESTATES, SD::KEY_CONVEYOR, SD::KEY_FORGEMASTERLV,
               SD::KEY_SPECIAL, SD::KEY_FORGESKIN, SD::KEY_CARDS, SD::KEY_BELL);
    for (int i = 0; i < 10; ++i) {
        SD::Delete(SD::KEY_FMSKIN[i]);
        SD::Delete(SD::KEY_ABILITY[i]);
    }
    // The history of the game being wiped goes with it; time played, the start date and the ads
    // watched are the player's own and stay.
    deleteKeys(SD::KEY_STATS_GOLDEARNED, SD::KEY_STATS_BESTGPS, SD::KEY_STATS_MINES,
               SD::KEY_STATS_FORGELEVELS, SD::KEY_STATS_CARDS, SD::KEY_STATS_IDLEGOLD);
}

// A new game: the old one's pool, boost and managers go with its keys.
void startAfresh() {
    deleteProgress();
    World::current().forgetGame();
}
}  // namespace

// The scene goes at the end of the frame, and until then its deposits and ingots keep saving: the keys
// are deleted after it is gone, so the next start is a first start.
void ClearSaveDataButton::DeleteSaveData() {
    SceneManager::LoadScene(gameScene, startAfresh);
}

}  // namespace gf
