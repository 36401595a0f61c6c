#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace gf {

// Plays the built scene like a steady player, through the controls a player touches (their touch
// handlers, never the ledger), so what it does is what a player's taps would do. Once per game second
// it weighs its moves in order and makes the first that applies.
class Autoplayer {
  public:
    // Called after every frame with the game seconds played so far.
    void update(double gameSeconds);

  private:
    // A move either spends this second (it acted, or it saves gold for itself) or leaves it to the next.
    using Move = bool (Autoplayer::*)();
    // What a steady player weighs each second, first things first.
    static const std::vector<Move> moves;

    void think();
    // An ad on screen takes every touch: the player sits through it.
    bool sitThroughTheAd();
    // Back from time away: take the ad that pays the reward again, once it is offered; close the
    // greeting when it is taken or has not come after a while.
    bool answerTheGreeting();
    // Free speed-ups, taken as they come; they leave the second to the next move.
    bool clickTheFullSpecialBar();
    bool ringTheBellNowAndThen();
    // The boost ad, whenever it is lit.
    bool watchTheBoostAd();
    // While the forge falls behind the train (it holds more than 30 s ago), save for the next level.
    bool levelTheForge();
    bool buyTheNextMine();
    // A draw from the Deck of Boons while its price is well within reach.
    bool drawACard();
    // Out of plenty, the cheapest ability not owned yet, then the cheapest costume, worn at once.
    bool buyAnAbility();
    bool buyACostume();

    // Closes the drawn card once it has turned, as a player taps it away.
    void putTheCardAway();
    // Opens the shop and makes the purchase through its controls; false when it could not.
    bool inTheShop(const std::vector<GameObject*>& controls);

    GameObject* named(const std::string& name);
    // A tap on a control that is on screen; false when it is hidden or gone.
    static bool touch(GameObject* control);
    static bool shown(GameObject* object) { return object && object->activeInHierarchy(); }

    long _seconds = 0;
    long _greetedAt = -1;  // the second the greeting was first seen, -1 while none is open
    bool _greetingAdTaken = false;
    std::deque<int> _forgeStock;                 // one reading a second, the oldest first
    std::map<std::string, ObjectHandle> _found;  // a reloaded scene makes these stale; looked up again
};

}  // namespace gf
