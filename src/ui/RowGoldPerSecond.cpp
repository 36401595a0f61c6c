#include "ui/RowGoldPerSecond.h"

#include "core/Channels.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "util/RT.h"

namespace gf {

RowGoldPerSecond::RowGoldPerSecond() {
    Listen<&RowGoldPerSecond::OnReceive>(MinecartTrainChannels::onReceive);
}

void RowGoldPerSecond::Start() {
    _text = gameObject().GetComponentInChildren<TextLabel>();
    // The timer runs for the read-out's life. A disabled read-out keeps its label as it was, but its
    // intervals still end, so the first one shown again is the interval just ended.
    InvokeRepeating("DisplayGPS", 0, updateInterval, [this] {
        if (isActiveAndEnabled())
            DisplayGPS();
        else
            _gold = 0;
    });
}

void RowGoldPerSecond::OnReceive(int index, int value) {
    if (index == trainIndex) _gold += value;
}

void RowGoldPerSecond::DisplayGPS() {
    if (_text) _text->text = RT::FormatNumber(static_cast<double>(_gold) / updateInterval, 0) + "/S";
    _gold = 0;
}

}  // namespace gf
