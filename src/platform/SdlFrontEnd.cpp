#include "platform/SdlFrontEnd.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/SpriteLibrary.h"
#include "platform/ImageSurface.h"
#include "platform/PngFile.h"
#include "platform/VideoDrivers.h"

namespace gf {

namespace {

// SDL hands links to this program, found through PATH.
constexpr std::string_view linkOpener = "xdg-open";

bool openerOnPath() {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        std::size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        // An empty entry means the working folder: not a place to run a program from.
        if (folder.empty()) continue;
        std::string candidate = std::string(folder) + "/" + std::string(linkOpener);
        if (access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

// "scheme:..." only: anything else could reach the opener as one of its options.
bool hasScheme(const std::string& url) {
    std::size_t colon = url.find(':');
    if (colon == 0 || colon == std::string::npos || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

// Drivers that draw into memory only. SDL falls back on them when it finds no display, and the game
// would then run on unseen; they serve only when asked for by name, as tests and screenshots do.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

constexpr const char* playHeadless = "to play without a window, run with --headless --seconds N";

// The link opener reports success whatever becomes of the link, and a desktop has nothing for a phone
// store's own schemes: only links a desktop browser or mail program takes can open here.
bool desktopOpens(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// Room for a title bar and borders around the window.
constexpr int windowFrame = 64;

// The largest window of the screen's shape that fits the desktop with room for its frame, and no larger
// than the screen itself. Where the whole screen fits, every pixel shows as drawn: a screen even a
// little too large for its window loses rows and columns to the stretch, which costs more than the
// drawing.
void startingSize(bool hidden, int& width, int& height) {
    width = Screen::width();
    height = Screen::height();
    SDL_Rect usable;
    if (hidden || SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const float scale = std::min({1.0f, static_cast<float>(usable.w - windowFrame) / width,
                                  static_cast<float>(usable.h - windowFrame) / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

SDL_Renderer* createSoftwareRenderer(SDL_Window* window, Uint32 flags) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::string_view(info.name) == "software")
            return SDL_CreateRenderer(window, i, flags | SDL_RENDERER_SOFTWARE);
    }
    return nullptr;
}

// The screen's pictures take the window's own format where it is one the atlas blends onto quickly,
// so that showing the screen is a plain copy, not a conversion of every pixel.
Uint32 screenFormatFor(SDL_Window* window) {
    Uint32 format = SDL_GetWindowPixelFormat(window);
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? format
                                                                                  : TextureAtlas::pixelFormat;
}

}  // namespace

bool SdlFrontEnd::open(const FrontEndOptions& options) {
    if (_window) return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    const VideoDrivers drivers;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("[SdlFrontEnd] No display could be opened (") + SDL_GetError() + "); " +
                   playHeadless);
        return false;
    }
    _videoStarted = true;
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (showsNothing(driver) && !drivers.askedFor(driver)) {
        Log::error("[SdlFrontEnd] No display could be opened (is DISPLAY or WAYLAND_DISPLAY set?); " +
                   std::string(playHeadless));
        close();
        return false;
    }
    _offscreen = showsNothing(driver);
    Log::info("[SdlFrontEnd] Video driver: " + driver);

    int width, height;
    startingSize(options.hidden, width, height);
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _window = SDL_CreateWindow("Goldforge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               windowFlags);
    if (!_window) {
        Log::error(std::string("[SdlFrontEnd] Cannot open the window: ") + SDL_GetError());
        close();
        return false;
    }
    _windowWatch.watch(_window);
    if (options.icon) {
        SDL_Surface* surface = borrowSurface(*options.icon);
        if (surface) SDL_SetWindowIcon(_window, surface);
        SDL_FreeSurface(surface);
    }
    Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (options.renderer == RendererKind::Gpu)
        _renderer = SDL_CreateRenderer(_window, -1, rendererFlags | SDL_RENDERER_ACCELERATED);
    if (!_renderer) {
        // Otherwise SDL shows a software-drawn window through an OpenGL texture of its own, which under
        // X without a GPU loads the very software rasterizer this renderer is chosen to avoid.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = createSoftwareRenderer(_window, rendererFlags);
    }
    _screenFormat = screenFormatFor(_window);
    SDL_RendererInfo info{};
    const bool named = _renderer && SDL_GetRendererInfo(_renderer, &info) == 0 && info.name;
    _software = named && std::string_view(info.name) == "software";
    if (!_renderer || (!drawsOnWindow() && !screenTexture())) {
        Log::error(std::string("[SdlFrontEnd] Cannot draw into the window: ") + SDL_GetError());
        close();
        return false;
    }
    if (named) Log::info(std::string("[SdlFrontEnd] Renderer: ") + info.name);
    if (!_atlas.build(_renderer, SpriteLibrary::all()))
        Log::warning("[SdlFrontEnd] Some sprites could not be loaded");
    _sceneRenderer = std::make_unique<SceneRenderer>(_renderer, _atlas, _screenFormat);

    SDL_GetWindowSize(_window, &width, &height);
    _input.setWindowSize(width, height);
    _closed = false;

    Application::current().captureScreenshot = [this](const std::string& path) {
        try {
            saveScreenshot(OutputFile(path));
        } catch (const std::exception& refused) {
            Log::warning("[SdlFrontEnd] Cannot save the screenshot: " + std::string(refused.what()));
        }
    };
    Application::current().openURL = &SdlFrontEnd::openURL;
    Application::current().applySleepTimeout = &SdlFrontEnd::applySleepTimeout;
    applySleepTimeout(Application::current().sleepTimeout());
    Application::current().applyFullScreen = [this](bool on) { setFullScreen(on); };
    setFullScreen(Application::current().fullScreen());
    _frameStart = SDL_GetPerformanceCounter();
    return true;
}

void SdlFrontEnd::close() {
    if (_window) {
        Application::current().captureScreenshot = [](const std::string&) {};
        Application::current().openURL = [](const std::string&) { return false; };
        Application::current().applySleepTimeout = [](int) {};
        Application::current().applyFullScreen = [](bool) {};
    }
    _audio.close();
    _sceneRenderer.reset();
    _atlas.clear();
    if (_screen) SDL_DestroyTexture(_screen);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    _windowWatch.settle();
    _screen = nullptr;
    _renderer = nullptr;
    _software = _onWindow = false;
    _window = nullptr;
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _videoStarted = false;
    _windowWatch.stop();
}

bool SdlFrontEnd::pumpEvents(Scene& scene) {
    for (const SDL_Event& held : std::exchange(_heldWindowEvents, {}))
        if (std::optional<bool> paused = _input.handle(held)) scene.SendPause(*paused);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        noteWindowEvent(event);
        if (std::optional<bool> paused = _input.handle(event)) scene.SendPause(*paused);
    }
    if (_windowWatch.windowGone()) _closed = true;
    _input.applyFrame();
    return !_closed;
}

bool SdlFrontEnd::pumpEventsWhilePlaying() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        noteWindowEvent(event);
        if (event.type == SDL_WINDOWEVENT) _heldWindowEvents.push_back(event);
    }
    if (_windowWatch.windowGone()) _closed = true;
    return !_closed;
}

void SdlFrontEnd::noteWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) _closed = true;
    // Some drivers lose what render targets held, and a window of another size has new pixels: the
    // screen is then drawn whole.
    const bool resized = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    if (_sceneRenderer &&
        (resized || event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET))
        _sceneRenderer->forget();
}

bool SdlFrontEnd::drawsOnWindow() const {
    int width = 0, height = 0;
    return _software && SDL_GetWindowPixelFormat(_window) == _screenFormat &&
           SDL_GetRendererOutputSize(_renderer, &width, &height) == 0 && width == Screen::width() &&
           height == Screen::height();
}

SDL_Texture* SdlFrontEnd::screenTexture() {
    if (_screen) return _screen;
    _screen = SDL_CreateTexture(_renderer, _screenFormat, SDL_TEXTUREACCESS_TARGET, Screen::width(),
                                Screen::height());
    if (!_screen) return nullptr;
    SDL_SetTextureScaleMode(_screen, SDL_ScaleModeNearest);
    // The screen is opaque: the blenders may leave an alpha a hair below full, which must not darken
    // the window or reach a screenshot.
    SDL_SetTextureBlendMode(_screen, SDL_BLENDMODE_NONE);
    return _screen;
}

void SdlFrontEnd::showProgress(double done) {
    if (!_renderer) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const int barWidth = width * 3 / 4, barHeight = std::max(height / 40, 4);
    const SDL_Rect frame{(width - barWidth) / 2, (height - barHeight) / 2, barWidth, barHeight};
    const SDL_Rect filled{frame.x, frame.y, static_cast<int>(std::clamp(done, 0.0, 1.0) * barWidth),
                          barHeight};
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawColor(_renderer, 0x5a, 0x4a, 0x3a, 255);
    SDL_RenderFillRect(_renderer, &frame);
    SDL_SetRenderDrawColor(_renderer, 0xf2, 0xb8, 0x32, 255);
    if (filled.w > 0) SDL_RenderFillRect(_renderer, &filled);
    SDL_RenderPresent(_renderer);
    // The bar took the place of the screen drawn on the window.
    if (_onWindow && _sceneRenderer) _sceneRenderer->forget();
}

void SdlFrontEnd::render(const Scene& scene) {
    if (!_renderer) return;
    _onWindow = drawsOnWindow();
    SDL_Texture* target = _onWindow ? nullptr : screenTexture();
    if (!_onWindow && !target) return;
    SDL_SetRenderTarget(_renderer, target);
    _sceneRenderer->draw(scene);
}

void SdlFrontEnd::present() {
    if (!_renderer) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    if (_onWindow) {
        SDL_RenderPresent(_renderer);
        return;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SDL_Rect target = Letterbox::fit(width, height, Screen::width(), Screen::height())
                          .rect(Screen::width(), Screen::height());
    // Only the bars beside the screen are painted black: clearing the whole window first would touch
    // every pixel twice, a good share of an idle frame on the software renderer.
    const SDL_Rect bars[] = {{0, 0, width, target.y},
                             {0, target.y + target.h, width, height - target.y - target.h},
                             {0, target.y, target.x, target.h},
                             {target.x + target.w, target.y, width - target.x - target.w, target.h}};
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(_renderer, &bar);
    SDL_RenderCopy(_renderer, _screen, nullptr, &target);
    SDL_RenderPresent(_renderer);
}

// The desktop's size rather than a video mode of its own: no mode switch, no flicker, and the
// letterbox keeps the picture's shape.
void SdlFrontEnd::setFullScreen(bool on) {
    if (!_window || fullScreen() == on) return;
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::warning(std::string("[SdlFrontEnd] Cannot ") + (on ? "fill the screen" : "leave full screen") +
                     ": " + SDL_GetError());
}

bool SdlFrontEnd::fullScreen() const {
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlFrontEnd::waitForNextFrame(int frames) {
    int rate = Application::current().targetFrameRate > 0 ? Application::current().targetFrameRate : 60;
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - _frameStart) / frequency;
    double rest = static_cast<double>(frames) / rate - elapsed;
    // Whole milliseconds, rounded down: sleeping past a real vsync's next tick would halve the frame rate.
    if (rest > 0) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
    _frameStart = SDL_GetPerformanceCounter();
}

Image SdlFrontEnd::capture() {
    if (!_renderer) return {};
    // A window that changed size since it was drawn on holds the screen no more.
    if (_onWindow && !drawsOnWindow()) {
        Log::warning(
            "[SdlFrontEnd] Cannot read the screen back: the window changed size since the last frame");
        return {};
    }
    Image image(Screen::width(), Screen::height());
    const SDL_Rect whole{0, 0, Screen::width(), Screen::height()};
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, _onWindow ? nullptr : _screen);
    int read = SDL_RenderReadPixels(_renderer, &whole, SDL_PIXELFORMAT_RGBA8888, image.pixels.data(),
                                    image.width * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetRenderTarget(_renderer, previous);
    if (read != 0) {
        Log::warning(std::string("[SdlFrontEnd] Cannot read the screen back: ") + SDL_GetError());
        return {};
    }
    for (std::uint32_t& pixel : image.pixels) pixel |= 0xFFu;
    return image;
}

bool SdlFrontEnd::saveScreenshot(const OutputFile& file) {
    Image image = capture();
    if (image.pixels.empty()) return false;
    std::string error;
    const bool saved = writePng(image, file, error);
    if (!saved)
        Log::warning("[SdlFrontEnd] Cannot save the screenshot " + file.target().string() + ": " + error);
    return saved;
}

// SDL knows only on and off: anything but "keep awake" hands sleep back to the system.
void SdlFrontEnd::applySleepTimeout(int timeout) {
    if (timeout == -1)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool SdlFrontEnd::openURL(const std::string& url) {
    if (!hasScheme(url) || !desktopOpens(url) || !openerOnPath()) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace gf
