#include "ui/MainMenu.h"

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace gf {

void MainMenu::Start() {
    Hide();
}

void MainMenu::Show() {
    window->SetActive(true);
}

void MainMenu::Hide() {
    window->SetActive(false);
}

void MainMenu::Rate() {
    const std::string url = "market://details?id=" + Application::identifier;
    // A desktop without a store app cannot follow the link; say so rather than fail silently.
    if (!Application::openURL || !Application::openURL(url))
        Log::warning("[MainMenu] Cannot open the store page: " + url);
}

}  // namespace gf
