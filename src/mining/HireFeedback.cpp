/*
 * Answers each dwarf purchase announced on the channel by spawning up to two effects at the mine
 * of that index: a rising price text parented to the mine and a burst placed just above it.
 */
#include "mining/HireFeedback.h"

#include "core/Channels.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "kit/FloatingText.h"
#include "mining/DorfMine.h"
#include "mining/DwarfManager.h"
#include "util/RT.h"

namespace gf {

HireFeedback::HireFeedback() {
    Listen<&HireFeedback::DorfPurchased>(GoldManagerChannels::onDorfPurchased);
}

void HireFeedback::DorfPurchased(int index, bool /*last*/) {
    DwarfManager* roster = DwarfManager::Instance;
    // The negative test must come before the cast, which would turn -1 into a huge size. With
    // three mines, indexes 0 to 2 pass and 3 is refused.
    if (!roster || index < 0 || static_cast<std::size_t>(index) >= roster->mines().size()) return;
    GameObject& slot = roster->mines()[static_cast<std::size_t>(index)]->gameObject();
    const int price = roster->PriceFor(index);
    const Vec3 at = slot.position();
    if (textPrefab) {
        GameObject& text = scene().Instantiate(*textPrefab, &slot);
        if (auto* flight = text.GetComponentInChildren<FloatingText>())
            flight->Set(at + Vec3{0, textFrom, 0}, at + Vec3{0, textTo, 0}, -price);
        // Spending shows as money, the way the price was shown on the marker.
        if (auto* label = text.GetComponentInChildren<TextLabel>())
            label->text = "-$" + RT::ShorthandInt(price);
    }
    if (burstPrefab) scene().Instantiate(*burstPrefab, at + Vec3{0, 0.4f, 0}, Quat::identity());
}

}  // namespace gf
