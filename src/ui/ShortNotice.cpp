/*
 * Runs one countdown for the notice: Say fills, shows and wakes it, Update counts down, hides it
 * at zero and then rests until the next Say.
 */
#include "ui/ShortNotice.h"

#include "core/Channels.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace gf {

ShortNotice::ShortNotice() {
    Listen<&ShortNotice::ShortOfGold>(GoldManagerChannels::onShortOfGold);
}

void ShortNotice::Start() {
    // A line said before Start keeps its time on screen.
    if (_left <= 0) notice->SetActive(false);
}

void ShortNotice::Say(const std::string& text) {
    _left = seconds;
    wake();
    line->text = text;
    notice->SetActive(true);
}

void ShortNotice::ShortOfGold(int) {
    Say("NOT ENOUGH GOLD");
}

void ShortNotice::Update(float dt) {
    if (_left <= 0) {
        rest(untilWoken, dt);  // nothing to count down until the next notice
        return;
    }
    _left -= dt;
    if (_left <= 0) notice->SetActive(false);
}

}  // namespace gf
