#include "shop/ShopMenu.h"

#include "core/Channels.h"
#include "engine/GameObject.h"
#include "shop/ShopContent.h"

namespace gf {

ShopMenu::ShopMenu() {
    Listen<&ShopMenu::OpenAndSelect>(ForgeMasterSkinChannels::onUnavailable);
}

void ShopMenu::Start() {
    goldMasks->SetActive(true);
    SelectTab(ShopTab::Gold);
    Hide();
}

void ShopMenu::Show() {
    window->SetActive(true);
}

void ShopMenu::Hide() {
    window->SetActive(false);
}

// Hiding and showing a tab's content disables and enables it, so a selection also refreshes its price.
void ShopMenu::SelectTab(ShopTab tab) {
    goldContent->gameObject().SetActive(false);
    tabGoldOn->SetActive(false);
    tabGoldOff->SetActive(false);
    if (tab == ShopTab::Gold) {
        goldContent->gameObject().SetActive(true);
        tabGoldOn->SetActive(true);
    }
    goldContent->SkinSelected(-1);
}

void ShopMenu::OpenAndSelect(int index) {
    Show();
    SelectTab(ShopTab::Gold);
    goldContent->SkinSelected(index);
}

}  // namespace gf
