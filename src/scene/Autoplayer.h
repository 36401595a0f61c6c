#pragma once

#include <deque>
#include <vector>

#include "engine/GameObject.h"
#include "scene/MiningControls.h"

namespace gf {

// Plays the built scene like a steady player, through the controls a player touches (their touch
// handlers, never the ledger), so what it does is what a player's taps would do. Once per game second
// it weighs its moves in order and makes the first that applies.
class Autoplayer {
  public:
    // Called after every frame with the game seconds played so far and the controls of the scene's
    // latest build.
    void update(double gameSeconds, const MiningControls& controls);

  private:
    // A move either spends this second (it acted, or it saves gold for itself) or leaves it to the next.
    using Move = bool (Autoplayer::*)(const MiningControls&);
    // What a steady player weighs each second, first things first.
    static const std::vector<Move> moves;

    void think(const MiningControls& controls);
    // Once a frame: whether the forge has run short of an ingot's worth, so the master paused.
    void watchTheForge(const MiningControls& controls);
    // An ad on screen takes every touch: the player sits through it.
    bool sitThroughTheAd(const MiningControls& controls);
    // Back from time away: take the ad that pays the reward again, once it is offered; close the
    // greeting when it is taken or has not come after a while.
    bool answerTheGreeting(const MiningControls& controls);
    // Free speed-ups, taken as they come; they leave the second to the next move.
    bool clickTheFullSpecialBar(const MiningControls& controls);
    bool ringTheBellNowAndThen(const MiningControls& controls);
    // The boost ad, whenever it is lit.
    bool watchTheBoostAd(const MiningControls& controls);
    // While the forge falls behind the train (the master has hammered without a pause for the last
    // 30 s), save for the next level.
    bool levelTheForge(const MiningControls& controls);
    bool buyTheNextMine(const MiningControls& controls);
    // A draw from the Deck of Boons while its price is well within reach.
    bool drawACard(const MiningControls& controls);
    // Out of plenty, the cheapest ability not owned yet, then the cheapest costume, worn at once.
    bool buyAnAbility(const MiningControls& controls);
    bool buyACostume(const MiningControls& controls);

    // Closes the drawn card once it has turned, as a player taps it away.
    void putTheCardAway(const MiningControls& controls);
    // Opens the shop and makes the purchase through its controls; false when it could not.
    static bool inTheShop(const ShopControls& shop, const std::vector<GameObject*>& controls);

    // A tap on a control that is on screen; false when it is hidden or gone.
    static bool touch(GameObject* control);
    static bool shown(GameObject* object) { return object && object->activeInHierarchy(); }

    long _seconds = 0;
    long _greetedAt = -1;  // the second the greeting was first seen, -1 while none is open
    bool _greetingAdTaken = false;
    bool _forgePausedThisSecond = false;
    std::deque<bool> _forgeBusy;  // each second whether the master hammered without a pause, oldest first
};

}  // namespace gf
