#include "ui/RowGoldPerSecond.h"

#include "core/Channels.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "util/RT.h"

namespace gf {

void RowGoldPerSecond::OnEnable() {
    MinecartTrainChannels::onReceive.Subscribe<&RowGoldPerSecond::OnReceive>(this);
}

void RowGoldPerSecond::OnDisable() {
    MinecartTrainChannels::onReceive.Unsubscribe<&RowGoldPerSecond::OnReceive>(this);
}

void RowGoldPerSecond::Start() {
    _text = gameObject().GetComponentInChildren<TextLabel>();
    // The timer outlives a disabled component; a disabled read-out keeps its label as it was.
    InvokeRepeating("DisplayGPS", 0, updateInterval, [this] {
        if (isActiveAndEnabled()) DisplayGPS();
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
