#include "engine/Input.h"

namespace gf {

void Input::endFrame() {
    if (_touch) {
        if (_touch->phase == TouchPhase::Ended || _touch->phase == TouchPhase::Canceled)
            _touch.reset();
        else
            _touch->phase = TouchPhase::Stationary;
    }
    _keysDown.clear();
    _zoomDelta = 0;
    _zoomFocus.reset();
    _wheelDelta = 0;
}

void Input::reset() {
    _touch.reset();
    _keysDown.clear();
    _zoomDelta = 0;
    _zoomFocus.reset();
    _wheelDelta = 0;
}

}  // namespace gf
