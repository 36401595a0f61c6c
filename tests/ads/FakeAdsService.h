#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/AdsService.h"

namespace gf {

// An ads service under the test's hand: it says ready for the placements the test names, records what
// is shown, and reports only when the test makes it.
struct FakeAdsService final : AdsService {
    AdsListener* listener = nullptr;
    std::set<std::string> ready;
    std::vector<std::string> shown;
    std::vector<std::pair<std::string, bool>> initialised;

    FakeAdsService() { AdsService::install(this); }
    ~FakeAdsService() override { AdsService::install(nullptr); }

    void setListener(AdsListener* l) override { listener = l; }
    void clearListener(const AdsListener* l) override {
        if (listener == l) listener = nullptr;
    }
    void initialize(const std::string& gameId, bool testMode) override {
        initialised.emplace_back(gameId, testMode);
    }
    bool isReady(const std::string& placement) const override { return ready.count(placement) != 0; }
    void show(const std::string& placement) override { shown.push_back(placement); }
    bool showing() const override { return false; }

    void finish(const std::string& placement, AdShowResult result) {
        if (listener) listener->OnAdsFinished(placement, result);
    }
};

}  // namespace gf
