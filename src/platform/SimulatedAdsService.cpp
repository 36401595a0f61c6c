#include "platform/SimulatedAdsService.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/TouchableItem.h"

namespace gf {

namespace {
// Steps the service from the scene's frame loop, so its reports reach the game on the main thread in
// the middle of a frame, as every other happening does.
class SimulatedAdsDriver : public Component {
  public:
    // Set to null by the service's destructor, after which a driver still in the scene does
    // nothing.
    SimulatedAdsService* service = nullptr;
    void Update(float dt) override {
        if (service) service->step(dt);
    }
};

// Over every window of the game.
constexpr int cardOrder = 1000;

TextLabel& cardLabel(Scene& scene, GameObject& card, const std::string& name, Vec3 at, float scale,
                     Color color) {
    GameObject& object = scene.CreateObject(name, &card);
    object.setLayer(1);
    object.setLocalPosition(at);
    auto& label = object.AddComponent<TextLabel>();
    label.pixelScale = scale;
    label.color = color;
    // Text lies above both the backdrop at 1000 and the skip picture at 1001.
    label.sortingOrder = cardOrder + 2;
    return label;
}

// Rounds up, so 4.2 seconds left reads 5. Zero is not shown during the countdown, because step()
// ends the ad first.
std::string countdownText(float remaining) {
    return "REWARD IN " + std::to_string(static_cast<int>(std::ceil(remaining)));
}
}  // namespace

SimulatedAdsService::SimulatedAdsService(std::vector<std::string> placements)
    : _placements(std::move(placements)) {}

SimulatedAdsService::~SimulatedAdsService() {
    if (GameObject* driver = _driver.get()) driver->GetComponent<SimulatedAdsDriver>()->service = nullptr;
}

void SimulatedAdsService::setListener(AdsListener* listener) {
    _listener = listener;
}

// Compares first, so an old listener signing off late does not remove the one that replaced it.
void SimulatedAdsService::clearListener(const AdsListener* listener) {
    if (_listener == listener) _listener = nullptr;
}

void SimulatedAdsService::initialize(const std::string& gameId, bool testMode) {
    // A reloaded scene initialises again; the placements keep the readiness they had.
    if (!_initialised) {
        _initialised = true;
        // Started at game time 10 with a delay of 4, a placement is ready from 14 on.
        for (const std::string& placement : _placements) _readyAt[placement] = Time::time() + readyDelay;
        Log::detail("[SimulatedAds] Serving game '" + gameId + "'" + (testMode ? " in test mode" : ""));
    }
    // An ad left showing by the old scene went with it, card and all.
    if (!_driver.alive()) {
        // The lost ad is dropped without a Finished report, and its placement gets no reload
        // delay.
        _showing.clear();
        _card.reset();
        _cardObject = {};
    }
    // Must follow the check above: once a new driver is alive, the old ad's state would no longer
    // be recognised as stale.
    ensureDriver();
}

void SimulatedAdsService::ensureDriver() {
    Scene* scene = Scene::current();
    if (_driver.alive() || !scene) return;
    GameObject& object = scene->CreateObject("Simulated Ads");
    object.AddComponent<SimulatedAdsDriver>().service = this;
    _driver = ObjectHandle(&object);
}

// While an ad shows, no placement is ready, whatever its own time says.
bool SimulatedAdsService::isReady(const std::string& placement) const {
    auto it = _readyAt.find(placement);
    return _initialised && _showing.empty() && it != _readyAt.end() && Time::time() >= it->second;
}

void SimulatedAdsService::show(const std::string& placement) {
    if (!isReady(placement)) {
        // Two reports are queued: the error carries a message, and the Failed result names the
        // placement, so a caller waiting for the end of the show still gets one.
        _pending.push_back({Report::Kind::Error, "Placement '" + placement + "' is not ready"});
        _pending.push_back({Report::Kind::Finished, placement, AdShowResult::Failed});
        return;
    }
    // The placement's ready time is not moved, so it can be tried again at once.
    if (failShows) {
        _pending.push_back({Report::Kind::Finished, placement, AdShowResult::Failed});
        return;
    }
    _showing = placement;
    _remaining = adSeconds;
    // Comes after _remaining is set, since the card's first countdown text is made from it.
    buildCard();
    _pending.push_back({Report::Kind::Started, placement});
}

void SimulatedAdsService::skip() {
    if (!_showing.empty()) finish(AdShowResult::Skipped);
}

// Needs an ad showing: _showing names the placement in the three steps before it is cleared.
// Resetting _announced makes step() report Ready again after the reload delay.
void SimulatedAdsService::finish(AdShowResult result) {
    _readyAt[_showing] = Time::time() + reloadDelay;
    _announced[_showing] = false;
    _pending.push_back({Report::Kind::Finished, _showing, result});
    _showing.clear();
    // The object is destroyed before _card is reset, because the pointer leads into _card. If the
    // card already went with its scene, card() is null and nothing is destroyed.
    if (const Card* shown = card()) shown->root.scene().Destroy(shown->root);
    _card.reset();
    _cardObject = {};
}

void SimulatedAdsService::step(float dt) {
    if (!_showing.empty()) {
        _remaining -= dt;
        if (_remaining <= 0)
            finish(AdShowResult::Finished);
        else if (const Card* shown = card())
            shown->countdown.text = countdownText(_remaining);
    }
    // A placement seen for the first time gets a false entry from the map, so its first readiness
    // is reported. Each one is reported once until an ad on it ends.
    for (const std::string& placement : _placements)
        if (!_announced[placement] && isReady(placement)) {
            _announced[placement] = true;
            _pending.push_back({Report::Kind::Ready, placement});
        }
    // A listener may show another ad from inside a report; its reports wait for the next frame.
    std::deque<Report> reports;
    reports.swap(_pending);
    for (const Report& report : reports) deliver(report);
}

void SimulatedAdsService::deliver(const Report& report) {
    // Without a listener the report is dropped, not kept for a later one.
    if (!_listener) return;
    switch (report.kind) {
        case Report::Kind::Ready:
            _listener->OnAdsReady(report.text);
            break;
        case Report::Kind::Started:
            _listener->OnAdsStarted(report.text);
            break;
        case Report::Kind::Finished:
            _listener->OnAdsFinished(report.text, report.result);
            break;
        case Report::Kind::Error:
            _listener->OnAdsError(report.text);
            break;
    }
}

void SimulatedAdsService::buildCard() {
    GameObject* driver = _driver.get();
    if (!driver) return;
    Scene& scene = driver->scene();
    // Being a child of the driver ties the card to the driver's scene.
    GameObject& card = scene.CreateObject("Ad Card", driver);
    card.setLayer(1);
    auto& backdrop = card.AddComponent<Sprite>();
    backdrop.spriteName = "adCard";
    backdrop.sortingOrder = cardOrder;
    auto& blocker = card.AddComponent<TouchableItem>();
    blocker.size = {100, 100};
    blocker.priority = cardOrder;
    blocker.modal = true;

    const Color white{1, 1, 1, 1}, pale{0.737f, 0.765f, 0.827f, 1};
    cardLabel(scene, card, "Notice", {0, 5.6f, 0}, 0.75f, pale).text = "SIMULATED AD";
    TextLabel& title = cardLabel(scene, card, "Title", {0, 0.1f, 0}, 6, white);
    title.text = "AD";
    TextLabel& countdown = cardLabel(scene, card, "Countdown", {0, -1.6f, 0}, 1, white);
    countdown.text = countdownText(_remaining);

    GameObject& skipControl = scene.CreateObject("Skip", &card);
    skipControl.setLayer(1);
    skipControl.setLocalPosition({0, -4.6f, 0});
    auto& skipPicture = skipControl.AddComponent<Sprite>();
    skipPicture.spriteName = "adSkip";
    skipPicture.sortingOrder = cardOrder + 1;
    auto& skipTouch = skipControl.AddComponent<TouchableItem>();
    skipTouch.size = {2.5f, 0.9f};
    // One above the blocker, which covers the same spot and would otherwise compete for the touch.
    skipTouch.priority = cardOrder + 1;
    skipTouch.AddClickHandler(this, [this] { skip(); });
    cardLabel(scene, skipControl, "Label", {0, -0.2f, 0}, 1, white).text = "SKIP";
    // Card holds references, good only while the objects live. The handle set next is what card()
    // checks before giving them out.
    _card.emplace(Card{card, title, countdown, skipControl});
    _cardObject = ObjectHandle(&card);
}

}  // namespace gf
