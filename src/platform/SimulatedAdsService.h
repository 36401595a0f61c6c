#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/AdsService.h"
#include "engine/GameObject.h"

namespace gf {

class TextLabel;

// Rewarded ads on a desktop, where there is no ads network: the placements become ready some seconds
// of game time after initialisation, and a show puts a full-screen card of our own in front of the
// game with a countdown and a skip control. The game keeps running under the card, which takes every
// touch. Everything runs in game time and reports come from the frame step, so headless runs repeat.
// The card is built from the sprites "adCard" and "adSkip" and the text font of the sprite library.
class SimulatedAdsService final : public AdsService {
  public:
    // The parts of the card on screen, as it made them.
    struct Card {
        GameObject& root;
        TextLabel& title;
        TextLabel& countdown;
        GameObject& skip;
    };

    explicit SimulatedAdsService(std::vector<std::string> placements);
    ~SimulatedAdsService() override;

    float readyDelay = 4;    // seconds after initialisation before the placements are ready
    float adSeconds = 5;     // length of one ad
    float reloadDelay = 3;   // seconds after an ad before its placement is ready again
    bool failShows = false;  // every show fails at once, as on a device with no network

    void setListener(AdsListener* listener) override;
    void clearListener(const AdsListener* listener) override;
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement) override;

    bool showing() const override { return !_showing.empty(); }
    // The card in front of the game, or none: none shows, or it went with its scene.
    const Card* card() const { return _cardObject.alive() ? &*_card : nullptr; }
    // The skip control of the card.
    void skip();
    // Runs the countdown and hands out the reports; called by the service's own object every frame.
    void step(float dt);

  private:
    struct Report {
        enum class Kind { Ready, Started, Finished, Error } kind;
        std::string text;
        AdShowResult result = AdShowResult::Failed;
    };
    void finish(AdShowResult result);
    void deliver(const Report& report);
    void buildCard();
    void ensureDriver();

    std::vector<std::string> _placements;
    std::map<std::string, double> _readyAt;  // game time
    std::map<std::string, bool> _announced;
    bool _initialised = false;
    AdsListener* _listener = nullptr;
    std::deque<Report> _pending;
    std::string _showing;
    float _remaining = 0;
    ObjectHandle _driver;
    std::optional<Card> _card;
    ObjectHandle _cardObject;  // tells whether the card is still there
};

}  // namespace gf
