#include "engine/AdsService.h"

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

AdsService*& installed() {
    static AdsService* service = nullptr;
    return service;
}
}  // namespace

AdsService& AdsService::current() {
    return installed() ? *installed() : silent();
}

void AdsService::install(AdsService* service) {
    installed() = service;
}

}  // namespace gf
