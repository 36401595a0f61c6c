#pragma once

#include <functional>
#include <string>

namespace gf {

// What the game may ask of the platform it runs on. The front end fills in the hooks; headless runs keep
// the quiet defaults. Each world has its own; current() is the calling thread's.
class Application {
  public:
    static Application& current();

    std::string identifier = "com.goldforge.game";
    std::string platform = "Linux";
    // The development editor of the game: the developer mode, `--dev`.
    bool isEditor = false;
    std::string dataPath = ".";
    int targetFrameRate = 60;
    // False in headless runs: nobody sees or hears the game, so what only shows or sounds (animations,
    // hops, gold piles, ingot pictures, floating texts, sound objects) is skipped. What the game
    // computes never depends on it; looks and sounds draw from their own random stream.
    bool presenting = true;
    // The screen-sleep timeout: -1 keeps the screen awake, -2 leaves sleep to the system's own setting.
    int sleepTimeout() const { return _sleepTimeout; }
    void setSleepTimeout(int timeout) {
        _sleepTimeout = timeout;
        applySleepTimeout(timeout);
    }
    // How the front end puts a timeout into effect; it is handed the current one when it opens.
    std::function<void(int timeout)> applySleepTimeout = [](int) {};

    // The window fills the screen instead of standing on the desktop.
    bool fullScreen() const { return _fullScreen; }
    void setFullScreen(bool on) {
        _fullScreen = on;
        applyFullScreen(on);
    }
    // How the front end puts it into effect; it is handed the current choice when it opens.
    std::function<void(bool on)> applyFullScreen = [](bool) {};

    // Returns false when the platform cannot open links.
    std::function<bool(const std::string& url)> openURL = [](const std::string&) { return false; };
    std::function<void(const std::string& path)> captureScreenshot = [](const std::string&) {};

  private:
    int _sleepTimeout = -1;
    bool _fullScreen = false;
};

}  // namespace gf
