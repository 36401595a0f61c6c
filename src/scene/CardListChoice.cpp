#include "scene/CardListChoice.h"

#include <cstddef>
#include <utility>

#include "engine/World.h"
#include "scene/ShippedCardList.h"

namespace gf {

namespace {
// Each game deals its own list: a sweep's seeds and a test's scenes never see another's choice. A start
// over keeps it, as it keeps the run's other options.
const std::size_t chosenSlot = World::newSlot();

std::optional<TextAsset>& chosen() {
    return World::current().lastingSlot<std::optional<TextAsset>>(chosenSlot);
}
}  // namespace

void chooseCardList(std::optional<TextAsset> list) {
    chosen() = std::move(list);
}

TextAsset chosenCardList() {
    const std::optional<TextAsset>& list = chosen();
    return list ? *list : shippedCardList();
}

}  // namespace gf
