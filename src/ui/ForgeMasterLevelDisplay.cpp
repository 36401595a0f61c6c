#include "ui/ForgeMasterLevelDisplay.h"

#include <cstdint>
#include <string>

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace gf {

ForgeMasterLevelDisplay::ForgeMasterLevelDisplay() {
    Listen<&ForgeMasterLevelDisplay::UpdateValue>(ForgeMasterChannels::onLevelUp);
}

void ForgeMasterLevelDisplay::Start() {
    _text = gameObject().GetComponent<TextLabel>();
    UpdateValue(SD::Load(SD::KEY_FORGEMASTERLV, 0));
}

// Level changes before Start are shown by Start itself, from the saved level.
void ForgeMasterLevelDisplay::UpdateValue(int value) {
    if (_text) _text->text = "LEVEL " + std::to_string(std::int64_t{value} + 1);
}

}  // namespace gf
