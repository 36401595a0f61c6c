/*
 * Holds one optional card list for the whole program; readers get a copy of it, or the shipped
 * list while it is empty.
 */
#include "scene/CardListChoice.h"

#include "scene/ShippedCardList.h"

namespace gf {

namespace {
std::optional<TextAsset>& chosen() {
    static std::optional<TextAsset> list;
    return list;
}
}  // namespace

void chooseCardList(std::optional<TextAsset> list) {
    chosen() = std::move(list);
}

TextAsset chosenCardList() {
    return chosen() ? *chosen() : shippedCardList();
}

}  // namespace gf
