#include "ui/PanCam.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace gf {

void PanCam::Start() {
    _pan = gameObject().GetComponent<PanZoomController>();
}

// A window's own flag counts, not its parents': an open dialog under a hidden panel still blocks.
void PanCam::Update(float) {
    if (!_pan) return;
    const bool anyOpen =
        std::any_of(windows.begin(), windows.end(), [](GameObject* w) { return w && w->activeSelf(); });
    _pan->setEnabled(!anyOpen);
}

}  // namespace gf
