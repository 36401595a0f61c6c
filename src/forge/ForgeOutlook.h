#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/Component.h"

namespace gf {

class ForgeMaster;
class GameObject;
class TextLabel;

// What the forge master's levels give and whether the forge holds the mine back: his gold a second now
// and at the next level, a hint that says whether gold waits in the forge or the forge waits for gold
// (shown also by the forge while it is behind), and how many levels the gold covers at once.
class ForgeOutlook : public Component {
  public:
    // The forge is behind when it holds more than this much of its own work.
    static constexpr float behindSeconds = 30;

    ForgeMaster* master = nullptr;
    TextLabel* rates = nullptr;  // "2/S > 6/S", or the top level's rate
    TextLabel* hint = nullptr;
    GameObject* behindSign = nullptr;  // by the forge, while it is behind
    GameObject* buyAll = nullptr;      // shown while the gold covers two levels or more
    TextLabel* buyAllLabel = nullptr;

    bool behind() const;
    // Levels the gold covers one after another, and what they cost together.
    std::pair<int, long long> affordableLevels(int gold) const;

    void ForgeUpdate(int forgeGold);
    void GoldUpdate(int gold);

    ForgeOutlook();
    void Start() override;
    void Update(float dt) override;

  private:
    void show();

    int _forgeGold = 0;
    int _gold = 0;
    // What the last show read: level, forge gold and gold decide everything it shows.
    std::optional<std::array<int, 3>> _shown;
};

}  // namespace gf
