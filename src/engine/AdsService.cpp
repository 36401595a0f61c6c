#include "engine/AdsService.h"

#include "engine/World.h"

namespace gf {

namespace {
// Where no ads can be had: headless runs that did not ask for them.
class NoAdsService final : public AdsService {
  public:
    void setListener(AdsListener*) override {}
    void clearListener(const AdsListener*) override {}
    void initialize(const std::string&, bool) override {}
    bool isReady(const std::string&) const override { return false; }
    void show(const std::string&) override {}
    bool showing() const override { return false; }
};

NoAdsService& silent() {
    static NoAdsService service;
    return service;
}

}  // namespace

AdsService& AdsService::current() {
    AdsService* installed = World::current().ads;
    return installed ? *installed : silent();
}

void AdsService::install(AdsService* service) {
    World::current().ads = service;
}

}  // namespace gf
