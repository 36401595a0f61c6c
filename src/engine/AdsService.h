#pragma once

#include <string>

namespace gf {

enum class AdShowResult { Failed, Skipped, Finished };

// What a rewarded-ads service tells the game. Reports arrive on the main thread, from the frame step.
class AdsListener {
  public:
    virtual void OnAdsReady(const std::string& placement) = 0;
    virtual void OnAdsStarted(const std::string& placement) = 0;
    virtual void OnAdsFinished(const std::string& placement, AdShowResult result) = 0;
    virtual void OnAdsError(const std::string& message) = 0;

  protected:
    ~AdsListener() = default;
};

// The platform's rewarded-video ads. A placement is shown only when it reports ready; its end comes as a
// finished report. The service installed by default is never ready and reports nothing.
class AdsService {
  public:
    virtual ~AdsService() = default;

    // One listener at a time; clearing takes effect only for the listener that is registered.
    virtual void setListener(AdsListener* listener) = 0;
    virtual void clearListener(const AdsListener* listener) = 0;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;
    // Whether an ad is in front of the game now, taking every touch.
    virtual bool showing() const = 0;

    // The service of the calling thread's world.
    static AdsService& current();
    // The caller keeps the service alive while it is installed; nullptr puts back the silent one.
    static void install(AdsService* service);
};

}  // namespace gf
