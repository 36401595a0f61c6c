/*
 * Each press uses the current number in the path before advancing it, file0.png and then
 * file1.png, and advances it even when no capture function is set.
 */
#include "ui/AppScreenshotter.h"

#include <string>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace gf {

void AppScreenshotter::Update(float) {
    if (!Application::current().isEditor || !Input::GetKeyDown(Key::S)) return;
    const std::string path = Application::current().dataPath + "/file" + std::to_string(_n) + ".png";
    Log::info("Took screenshot: " + path);
    if (Application::current().captureScreenshot) Application::current().captureScreenshot(path);
    ++_n;
}

}  // namespace gf
