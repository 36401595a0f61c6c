#include "cards/CardRows.h"

#include <cmath>

#include "cards/CardItem.h"
#include "cards/CardManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ScrollArea.h"

namespace gf {

void CardRows::Start() {
    Hide();
}

void CardRows::Hide() {
    window->SetActive(false);
}

void CardRows::Show() {
    window->SetActive(true);
    if (!itemPrefab) return;
    // Destruction waits for the end of the frame; the old rows leave the list at once, so that the new
    // ones never share it with them, not even for the frame.
    const std::vector<GameObject*> old = itemParent->children();
    for (GameObject* row : old) {
        row->SetActive(false);
        row->SetParent(nullptr);
        scene().Destroy(*row);
    }
    const std::vector<Card> shown = CardManager::Instance ? cards() : std::vector<Card>{};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        GameObject& row = scene().Instantiate(*itemPrefab, {0, 0, 0}, Quat{}, itemParent);
        row.setLocalPosition({0, itemSpacing * static_cast<float>(i), 0});
        if (auto* item = row.GetComponent<CardItem>()) item->Set(shown[i]);
    }
    // The list is as long as its rows, at whatever spacing the scene gives them.
    scroll->contentHeight = static_cast<float>(shown.size()) * std::abs(itemSpacing);
    scroll->setScroll(0);
}

std::vector<Card> CardList::cards() const {
    return CardManager::Instance->CardsInDeck();
}

DrawCards::DrawCards() {
    Listen<&DrawCards::CardDrawn>(CardManagerChannels::onDraw);
}

std::vector<Card> DrawCards::cards() const {
    return CardManager::Instance->DrawnCards();
}

void DrawCards::CardDrawn(const Card&) {
    if (window->activeSelf()) Show();
}

}  // namespace gf
