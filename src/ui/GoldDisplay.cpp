#include "ui/GoldDisplay.h"

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "kit/SpecialText.h"
#include "util/RT.h"

namespace gf {

GoldDisplay::GoldDisplay() {
    Listen<&GoldDisplay::UpdateValue>(GoldManagerChannels::onGoldUpdated);
}

void GoldDisplay::Start() {
    UpdateValue(SD::Load(SD::KEY_GOLD, 0));
}

// The ledger may announce a balance before this counter has started, so the text is found on demand.
void GoldDisplay::UpdateValue(int value) {
    if (!_text) _text = gameObject().GetComponent<SpecialText>();
    if (_text) _text->Set(RT::ShorthandInt(value));
}

}  // namespace gf
