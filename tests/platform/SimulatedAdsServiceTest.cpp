/*
 * Steps a scene by hand in quarter-second frames and checks what the simulated ads service
 * reports, what its card shows and who gets the touches. The fixture joins the service to a
 * recording listener and to a scene holding a layer 1 camera, a button and a touch counter. A test
 * asks for an ad with show and then steps the scene, because the reports arrive during frame steps
 * and not inside the call. Readiness and the countdown move only with the time given to those
 * steps, so the tests never wait on a real clock.
 */
#include "platform/SimulatedAdsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchableItem.h"

namespace gf {
namespace {

// Flattens each callback into one string, so that a test can compare the whole sequence, order
// included, in a single expectation.
struct Reports final : AdsListener {
    std::vector<std::string> seen;  // "ready TwoMinBoost", "finished IdleReward skipped", ...
    void OnAdsReady(const std::string& p) override { seen.push_back("ready " + p); }
    void OnAdsStarted(const std::string& p) override { seen.push_back("started " + p); }
    void OnAdsFinished(const std::string& p, AdShowResult r) override {
        // Indexed by the numeric value of the result, so the order must follow the enum: 0 reads
        // as failed, 1 as skipped, 2 as finished.
        static const char* results[] = {"failed", "skipped", "finished"};
        seen.push_back("finished " + p + " " + results[static_cast<int>(r)]);
    }
    void OnAdsError(const std::string& message) override { seen.push_back("error " + message); }
};

// The service in a scene with the interface camera, a button under the card and something that reads
// touches itself, as the train's swipe does.
class SimulatedAdsServiceTest : public ::testing::Test {
  protected:
    struct TouchReader : Component {
        int touches = 0;
        void Update(float) override { touches += Input::touchCount(); }
    };

    void SetUp() override {
        GameObject& hud = scene.CreateObject("HUD Camera");
        // The camera and the button share layer 1, the layer tap uses to find its camera.
        hud.setLayer(1);
        auto& camera = hud.AddComponent<Camera>();
        camera.layer = 1;
        under = &scene.CreateObject("Under").AddComponent<TouchableItem>();
        under->gameObject().setLayer(1);
        under->AddClickHandler(this, [this] { ++underClicks; });
        reader = &scene.CreateObject("Reader").AddComponent<TouchReader>();
        service.setListener(&reports);
        service.initialize("test-game", true);
        // A frame of zero length runs the new objects once without using up any of the time the
        // tests count.
        scene.Step(0);
    }

    // Advances in frames of 0.25: 3.75 takes 15 steps. The small tolerance keeps rounding in the
    // sum from adding a frame.
    void seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.25f) scene.Step(0.25f);
    }
    // A tap at a point of the interface layer, pressed and released over two frames.
    void tap(Vec3 at) {
        // Input wants screen coordinates, so the world point goes through the layer's camera
        // first. A whole tap costs half a second of scene time.
        Vec3 screen = Camera::forLayer(1)->WorldToScreenPoint(at);
        Input::setTouch(TouchPhase::Began, {screen.x, screen.y});
        scene.Step(0.25f);
        Input::setTouch(TouchPhase::Ended, {screen.x, screen.y});
        scene.Step(0.25f);
    }

    // Members are destroyed in reverse order, so the scene goes before the listener and the
    // service.
    SimulatedAdsService service{{"TwoMinBoost", "IdleReward"}};
    Reports reports;
    Scene scene;
    TouchableItem* under = nullptr;
    TouchReader* reader = nullptr;
    int underClicks = 0;
};

TEST_F(SimulatedAdsServiceTest, PlacementsBecomeReadyAFewSecondsInAndAnAdRunsItsCountdown) {
    EXPECT_FALSE(service.isReady("TwoMinBoost"));
    seconds(3.75f);
    EXPECT_FALSE(service.isReady("TwoMinBoost"));
    EXPECT_TRUE(reports.seen.empty());
    seconds(0.25f);
    EXPECT_TRUE(service.isReady("TwoMinBoost"));
    EXPECT_FALSE(service.isReady("Elsewhere"));
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"ready TwoMinBoost", "ready IdleReward"}));

    reports.seen.clear();
    service.show("TwoMinBoost");
    ASSERT_NE(service.card(), nullptr);
    // The handle can be asked about the card's root after the card is gone, when a plain pointer
    // could not.
    const ObjectHandle shown(&service.card()->root);
    EXPECT_EQ(service.card()->title.text, "AD");
    EXPECT_EQ(service.card()->countdown.text, "REWARD IN 5");
    EXPECT_FALSE(service.isReady("IdleReward")) << "one ad at a time";
    EXPECT_TRUE(reports.seen.empty()) << "reports come from the frame step";
    scene.Step(0.25f);
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"started TwoMinBoost"}));
    seconds(2);
    // With the step above, 2.25 of the 5 seconds have passed; the 2.75 left shows rounded up as 3,
    // and the next 2.75 end the ad.
    EXPECT_EQ(service.card()->countdown.text, "REWARD IN 3");
    seconds(2.75f);
    EXPECT_EQ(reports.seen.back(), "finished TwoMinBoost finished");
    scene.Step(0);
    EXPECT_FALSE(shown.alive());
    EXPECT_EQ(service.card(), nullptr);
    // The placement loads its next ad before it is ready again.
    EXPECT_FALSE(service.isReady("TwoMinBoost"));
    seconds(3);
    EXPECT_TRUE(service.isReady("TwoMinBoost"));
}

TEST_F(SimulatedAdsServiceTest, TheCardTakesEveryTouchAndItsSkipControlSkips) {
    seconds(4);
    // Proves that the button answers at this point without a card, so an unchanged count later is
    // the card's doing.
    tap({0, 0, 0});
    ASSERT_EQ(underClicks, 1);
    const int readBefore = reader->touches;

    service.show("IdleReward");
    scene.Step(0);
    tap({0, 0, 0});  // on the card, over the button
    EXPECT_EQ(underClicks, 1);
    EXPECT_EQ(reader->touches, readBefore) << "nothing under the card sees the touch";
    ASSERT_NE(service.card(), nullptr);
    const ObjectHandle shown(&service.card()->root);

    tap(service.card()->skip.position());
    EXPECT_EQ(reports.seen.back(), "finished IdleReward skipped");
    scene.Step(0);
    EXPECT_FALSE(shown.alive());
    EXPECT_EQ(service.card(), nullptr);
    tap({0, 0, 0});
    EXPECT_EQ(underClicks, 2);
}

TEST_F(SimulatedAdsServiceTest, ShowsThatCannotPlayFailWithoutACard) {
    service.show("TwoMinBoost");  // not ready yet
    seconds(4);
    service.failShows = true;
    service.show("IdleReward");
    EXPECT_EQ(service.card(), nullptr);
    scene.Step(0);
    // The early request gives an error and then a failed finish, while failShows gives the failed
    // finish alone.
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"error Placement 'TwoMinBoost' is not ready",
                                                      "finished TwoMinBoost failed", "ready TwoMinBoost",
                                                      "ready IdleReward", "finished IdleReward failed"}));
}

}  // namespace
}  // namespace gf
