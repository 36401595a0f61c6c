#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;
class TextLabel;

// The statistics window: the player's history as the save keeps it, read afresh each time it opens.
// Lives outside `window`, which it hides and shows.
class StatisticsMenu : public Component {
  public:
    struct Figure {
        const char* caption;
        bool keptThroughReset;  // marked in the window, so the player knows what starting over keeps
        std::string (*shown)();
    };
    // Every figure in the window's order.
    static const std::vector<Figure>& figures();

    Link<GameObject> window{this, "window"};
    std::vector<TextLabel*> values;  // one per figure, in the same order

    void Show();
    void Hide();

    void Start() override;
};

}  // namespace gf
