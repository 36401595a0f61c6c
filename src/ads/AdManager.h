#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Channels.h"
#include "engine/AdsService.h"
#include "engine/Component.h"
#include "engine/PerWorld.h"
#include "engine/Routine.h"

namespace gf {

// The game's one broker to the rewarded-ads service: offers the boost ad again a few minutes after the
// last one, shows an ad on request and turns a watched ad into onAdWatched. The ad boost in force is
// described in CurrentPower and CurrentSeconds for dwarves that arrive while it runs.
class AdManager : public Component, public AdManagerChannels, private AdsListener {
  public:
    static inline PerWorld<AdManager*> Instance;

    std::string androidGameID;
    std::string iosGameID;
    bool testMode = true;
    float boostPower = 1.0f;
    int boostSeconds = 60;
    int adTimeout = 3;  // minutes after a watched boost ad before it is offered again

    // What the next watched idle-reward ad pays; set by the idle reward dialog before it shows the ad.
    int GoldReward = 0;

    bool IsReady(AdID id) const;
    void ShowAd(AdID id);
    void CheckAdStatus();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnAdsReady(const std::string& placement) override;
    void OnAdsStarted(const std::string& placement) override;
    void OnAdsFinished(const std::string& placement, AdShowResult result) override;
    void OnAdsError(const std::string& message) override;
    Routine Boosted();

    std::int64_t _lastAd = 0;
    // A show asked for and not yet reported on, per placement: only such a show may pay, and only once.
    std::array<bool, 2> _awaiting{};
};

}  // namespace gf
