#include "scene/CardListChoice.h"

#include "engine/PerWorld.h"
#include "scene/ShippedCardList.h"

namespace gf {

namespace {
// Each game deals its own list: a sweep's seeds and a test's scenes never see another's choice.
PerWorld<std::optional<TextAsset>> chosen;
}  // namespace

void chooseCardList(std::optional<TextAsset> list) {
    chosen = std::move(list);
}

TextAsset chosenCardList() {
    const std::optional<TextAsset>& list = chosen.get();
    return list ? *list : shippedCardList();
}

}  // namespace gf
