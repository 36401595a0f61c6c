#pragma once

#include <array>

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;
class TextLabel;

// What each boost in force is and how long it still runs, a line each: the special bar's, the boost
// ad's and the bell's. Like the boost read-out it keeps its own account, from the boost channels only;
// `plate` shows behind the lines while any boost runs.
class BoostTimes : public Component {
  public:
    Link<TextLabel> label{this, "label"};
    Link<GameObject> plate{this, "plate"};

    void AdWatched(AdID id, float power, int inventory, int seconds);
    void SpecialBoost(float power, int inventory, int seconds);
    void Tapped(float power, int stack, int seconds);

    // "45S" under a minute, "1:05" from a minute on: whole seconds left, counted up.
    static std::string shown(float secondsLeft);

    BoostTimes();
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

  private:
    enum Source { Special, Ad, Bell, sources };
    void extend(Source source, float seconds);
    void show();

    // Seconds left of each source's boost; overlapping boosts of one source end with the last of them.
    std::array<float, sources> _left{};
};

}  // namespace gf
