/*
 * Builds a run's summary from the save and the live scene, then prints it as one line of JSON.
 * read() fills the economy and the object counts; the times, frames, purchases, idle gold and stop
 * signal keep their defaults until set elsewhere, and toJson() prints whatever the fields then
 * hold.
 */
#include "app/StateSummary.h"

#include <algorithm>
#include <cstdio>

#include "app/ComponentsIn.h"
#include "cards/CardManager.h"
#include "core/SD.h"
#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "forge/CartGold.h"
#include "forge/ForgeMaster.h"
#include "forge/GoldIngot.h"
#include "kit/FloatingText.h"
#include "mining/DorfMine.h"
#include "mining/DwarfMovement.h"
#include "util/SavedMath.h"

namespace gf {

namespace {
template <class T>
int countIn(const Scene& scene) {
    return static_cast<int>(componentsIn<T>(scene).size());
}
}  // namespace

StateSummary StateSummary::read(const Scene& scene) {
    StateSummary s;
    s.gold = SD::Load(SD::KEY_GOLD, 0);
    s.forgeGold = SD::Load(SD::KEY_FORGE, 0);
    s.beltTotal = SD::Load(SD::KEY_CONVEYOR, 0);
    // What the game plays, which a tampered save may not say: a level past the top plays the top level,
    // and an entry of false, or one past the last slot, owns no mine. Read from the save, so it holds
    // before the scene's first frame too.
    const int savedLevel = SD::Load(SD::KEY_FORGEMASTERLV, 0);
    const auto masters = componentsIn<ForgeMaster>(scene);
    // The save counts levels from 0 and the summary from 1: with a top level of 9, a saved 12 is
    // held to 9 and reads as 10. The sum is made in 64 bits, since without a master the saved
    // level goes in unclamped and adding one to the largest int would overflow.
    s.forgeLevel =
        std::int64_t{masters.empty() ? savedLevel : clampTolerant(savedLevel, 0, masters.front()->maxLevel)} +
        1;
    const std::vector<bool> states = SD::LoadList(SD::KEY_MINESTATES, {});
    const std::size_t slots = componentsIn<DorfMine>(scene).size();
    // The shorter of the two lengths ends the count, so the iterator stays within the list: five
    // saved entries with three slots count the first three, two entries with three slots count
    // both.
    const auto played = states.begin() + static_cast<std::ptrdiff_t>(std::min(slots, states.size()));
    s.ownedMines = static_cast<int>(std::count(states.begin(), played, true));
    s.skin = SD::Load(SD::KEY_FORGESKIN, -1);
    // A scene without a CardManager leaves cardsLeft at 0, the same figure as a spent deck.
    if (const auto decks = componentsIn<CardManager>(scene); !decks.empty())
        s.cardsLeft = decks.front()->CardsLeft();
    s.dwarves = countIn<DwarfMovement>(scene);
    s.goldPiles = countIn<CartGold>(scene);
    s.ingots = countIn<GoldIngot>(scene);
    s.floatingTexts = countIn<FloatingText>(scene);
    s.soundObjects = countIn<AudioSource>(scene);
    return s;
}

std::string StateSummary::toJson() const {
    char buffer[1024];
    // The stop signal is a last field that appears only when it is set. Its joined string is a
    // temporary that lives until the call ends, so the pointer from c_str() holds while snprintf
    // reads it.
    std::snprintf(
        buffer, sizeof buffer,
        "{\"game_seconds\": %.3f, \"frames\": %ld, \"wall_seconds\": %.3f, \"gold\": %d, "
        "\"forge_gold\": %d, \"belt_total\": %d, \"forge_level\": %lld, \"owned_mines\": %d, "
        "\"purchases\": {\"mines\": %d, \"forge_levels\": %d, \"cards\": %d, \"abilities\": %d, "
        "\"skins\": %d, \"ads_watched\": %d}, \"idle_paid\": %lld, \"cards_left\": %d, \"skin\": %d, "
        "\"objects\": {\"dwarves\": %d, \"gold_piles\": %d, \"ingots\": %d, \"floating_texts\": %d, "
        "\"sound_objects\": %d}%s}",
        gameSeconds, frames, wallSeconds, gold, forgeGold, beltTotal, static_cast<long long>(forgeLevel),
        ownedMines, purchases.mines, purchases.forgeLevels, purchases.cards, purchases.abilities,
        purchases.skins, purchases.adsWatched, static_cast<long long>(idlePaid), cardsLeft, skin, dwarves,
        goldPiles, ingots, floatingTexts, soundObjects,
        stoppedBy.empty() ? "" : (", \"stopped_by\": \"" + stoppedBy + "\"").c_str());
    return buffer;
}

}  // namespace gf
