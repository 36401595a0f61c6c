/*
 * Compares the saved mine count with each row's threshold once a second, showing or hiding that
 * row's read-out.
 */
#include "ui/RowReadoutReveal.h"

#include "core/GameTypes.h"
#include "core/SD.h"
#include "engine/GameObject.h"

namespace gf {

void RowReadoutReveal::Start() {
    InvokeRepeating("Reveal", 0, 1.0f, [this] { Reveal(); });
}

void RowReadoutReveal::Reveal() {
    const auto owned = static_cast<int>(SD::LoadList(SD::KEY_MINESTATES, {}).size());
    // Strictly greater: row 0 needs one mine, row 1 needs minesPerRow + 1.
    for (std::size_t row = 0; row < readouts.size(); ++row)
        readouts[row]->SetActive(owned > static_cast<int>(row) * minesPerRow);
}

}  // namespace gf
