/*
 * Shows a question window and hides it before running the answer's callback, so that callback can
 * call Show again.
 */
#include "ui/ConfirmDialogue.h"

#include "engine/GameObject.h"

namespace gf {

void ConfirmDialogue::Start() {
    window->SetActive(false);
}

void ConfirmDialogue::Show() {
    window->SetActive(true);
}

void ConfirmDialogue::Yes() {
    window->SetActive(false);
    if (onYes) onYes();
}

void ConfirmDialogue::No() {
    window->SetActive(false);
    if (onNo) onNo();
}

}  // namespace gf
