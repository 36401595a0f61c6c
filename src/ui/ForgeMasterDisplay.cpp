#include "ui/ForgeMasterDisplay.h"

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "kit/SpecialText.h"
#include "util/RT.h"

namespace gf {

ForgeMasterDisplay::ForgeMasterDisplay() {
    Listen<&ForgeMasterDisplay::UpdateValue>(ForgeMasterChannels::onUpdate);
}

void ForgeMasterDisplay::Start() {
    _text = gameObject().GetComponent<SpecialText>();
    UpdateValue(SD::Load(SD::KEY_FORGE, 0));
}

// A change before Start is not lost: Start shows the saved amount, which the forge master writes first.
void ForgeMasterDisplay::UpdateValue(int value) {
    if (_text) _text->Set(RT::ShorthandInt(value));
}

}  // namespace gf
