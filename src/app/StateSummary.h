#pragma once

#include <cstdint>
#include <string>

namespace gf {

class Scene;

// The state of a run as a designer or a test reads it: the saved economy and how many objects of each
// kind are alive.
struct StateSummary {
    // Paid purchases during the run, and the ads watched to the end.
    struct Purchases {
        int mines = 0;
        int forgeLevels = 0;
        int cards = 0;
        int abilities = 0;
        int skins = 0;
        int adsWatched = 0;
    };

    double gameSeconds = 0;
    long frames = 0;
    double wallSeconds = 0;
    int gold = 0;
    int forgeGold = 0;
    int beltTotal = 0;
    std::int64_t forgeLevel = 0;  // as shown: 1 in a new game; wide, for a saved maximum read with no master
    int ownedMines = 0;
    Purchases purchases;
    int cardsLeft = 0;          // copies still in the Deck of Boons; the draw's price is -1 at 0
    std::int64_t idlePaid = 0;  // gold paid for time away during the run, the ad's second payment included
    int skin = -1;              // the saved skin index, -1 for none
    int dwarves = 0;
    int goldPiles = 0;
    int ingots = 0;
    int floatingTexts = 0;
    int soundObjects = 0;
    std::string stoppedBy;  // the signal that ended the run early, if one did

    static StateSummary read(const Scene& scene);
    std::string toJson() const;
};

}  // namespace gf
