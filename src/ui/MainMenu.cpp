#include "ui/MainMenu.h"

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace gf {

void MainMenu::Start() {
    Hide();
}

void MainMenu::Update(float dt) {
    if (_noticeLeft <= 0) {
        rest(untilWoken, dt);  // nothing to count down until the next notice
        return;
    }
    _noticeLeft -= dt;
    if (_noticeLeft <= 0) showNotice(false);
}

void MainMenu::showNotice(bool shown) {
    _noticeLeft = shown ? noticeSeconds : 0;
    wake();
    notice->SetActive(shown);
}

void MainMenu::Show() {
    window->SetActive(true);
}

void MainMenu::Hide() {
    window->SetActive(false);
    showNotice(false);
}

void MainMenu::Rate() {
    const std::string url = "market://details?id=" + Application::current().identifier;
    // A desktop without a store app cannot follow the link; say so, to the player too.
    if (!Application::current().openURL || !Application::current().openURL(url)) {
        Log::warning("[MainMenu] Cannot open the store page: " + url);
        showNotice(true);
    }
}

}  // namespace gf
