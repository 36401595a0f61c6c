#include "cards/DeckOfBoonsDraw.h"

#include "cards/CardManager.h"
#include "cards/CardText.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "util/RT.h"

namespace gf {

DeckOfBoonsDraw::DeckOfBoonsDraw() {
    Listen<&DeckOfBoonsDraw::CardDrawn>(CardManagerChannels::onDraw);
}

void DeckOfBoonsDraw::Start() {
    Hide();
}

void DeckOfBoonsDraw::Hide() {
    window->SetActive(false);
}

void DeckOfBoonsDraw::CardDrawn(const Card& card) {
    window->SetActive(true);
    labelCardName->text = RT::ToUpperAscii(card.Name);
    labelCardName->maxChars = static_cast<int>(labelCardName->text.size());
    labelCardDescription->text = CardText::shorthand(card);
    labelCardDescription->maxChars = static_cast<int>(labelCardDescription->text.size());
    tapWindow->SetActive(false);
    // A second draw while the first card still turns starts the turn again; the first turn must not go
    // on to show the tap layer early.
    StopAllRoutines();
    StartRoutine(Animate());
}

Routine DeckOfBoonsDraw::Animate() {
    animator->Stop();
    animator->ShowFrame(0);
    co_await WaitSeconds{0.25f};
    animator->PlayFromStart(animator->defaultClip);
    co_await WaitSeconds{1.0f};
    tapWindow->SetActive(true);
}

}  // namespace gf
