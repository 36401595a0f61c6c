#include "ui/GoldShortNotice.h"

#include "core/Channels.h"
#include "engine/GameObject.h"

namespace gf {

GoldShortNotice::GoldShortNotice() {
    Listen<&GoldShortNotice::ShortOfGold>(GoldManagerChannels::onShortOfGold);
}

void GoldShortNotice::Start() {
    if (_left <= 0) notice->SetActive(false);
}

// Another refusal while it shows starts its moment again.
void GoldShortNotice::ShortOfGold(int) {
    _left = seconds;
    notice->SetActive(true);
}

void GoldShortNotice::Update(float dt) {
    if (_left <= 0) return;
    _left -= dt;
    if (_left <= 0) notice->SetActive(false);
}

}  // namespace gf
