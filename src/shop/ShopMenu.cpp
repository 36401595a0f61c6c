/*
 * Opens and closes the shop window and switches its tab. A tap on an unowned wardrobe skin arrives
 * through OpenAndSelect, which shows the window, selects the gold tab and then picks the skin.
 */
#include "shop/ShopMenu.h"

#include "core/Channels.h"
#include "engine/GameObject.h"
#include "shop/ShopContent.h"

namespace gf {

ShopMenu::ShopMenu() {
    Listen<&ShopMenu::OpenAndSelect>(ForgeMasterSkinChannels::onUnavailable);
}

void ShopMenu::Start() {
    if (goldMasks) goldMasks->SetActive(true);
    SelectTab(ShopTab::Gold);
    Hide();
}

void ShopMenu::Show() {
    if (window) window->SetActive(true);
}

void ShopMenu::Hide() {
    if (window) window->SetActive(false);
}

// Hiding and showing a tab's content disables and enables it, so a selection also refreshes its price.
void ShopMenu::SelectTab(ShopTab tab) {
    if (goldContent) goldContent->gameObject().SetActive(false);
    if (tabGoldOn) tabGoldOn->SetActive(false);
    if (tabGoldOff) tabGoldOff->SetActive(false);
    if (tab == ShopTab::Gold) {
        if (goldContent) goldContent->gameObject().SetActive(true);
        if (tabGoldOn) tabGoldOn->SetActive(true);
    }
    // Each tab selection starts with no costume picked.
    if (goldContent) goldContent->SkinSelected(-1);
}

void ShopMenu::OpenAndSelect(int index) {
    Show();
    SelectTab(ShopTab::Gold);
    // Has to follow SelectTab, which would otherwise clear this pick with its -1.
    if (goldContent) goldContent->SkinSelected(index);
}

}  // namespace gf
