#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Scene.h"
#include "platform/OutputFile.h"
#include "platform/RendererKind.h"
#include "platform/SceneRenderer.h"
#include "platform/SdlAudio.h"
#include "platform/SdlInput.h"
#include "platform/TextureAtlas.h"
#include "platform/X11WindowWatch.h"

namespace gf {

struct FrontEndOptions {
    bool hidden = false;  // tests draw into a window nobody sees
    bool vsync = true;
    const Image* icon = nullptr;  // shown by the window manager for the window
    RendererKind renderer = RendererKind::Software;
};

// The windowed game: a resizable portrait window with the logical screen letterboxed in it, the scene
// drawn each frame, mouse, touch and keys turned into gf::Input, and the sound library on the mixer.
// The sprite library must be filled before open(), the sound library before openAudio().
class SdlFrontEnd {
  public:
    SdlFrontEnd() = default;
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;
    ~SdlFrontEnd() { close(); }

    // False when no window or renderer could be made (logged). An accelerated renderer that cannot be
    // made falls back to the software one.
    bool open(const FrontEndOptions& options);
    // Sound comes apart from the window, so that the first frame need not wait for the device; failing
    // only makes the game silent.
    void openAudio() { _audio.open(); }
    // Whether there is anything to play the sound on; without, the sounds need not be made.
    bool findAudioOutput() { return _audio.findOutput(); }
    void close();

    // Takes the events that came in since the last frame: hands input to gf::Input and pause or resume
    // notices to the scene. False once the window was closed, or destroyed by another program: time to
    // send the quit notice.
    bool pumpEvents(Scene& scene);
    // While time away is played: takes the events without handing any to the game, so nothing is
    // touched or bought meanwhile; the window's own notices (minimised, restored, ...) wait for the next
    // pumpEvents, so the game still hears of them. False once the window was closed or destroyed.
    bool pumpEventsWhilePlaying();
    // A bar across the middle of the window, filled to `done` (0 to 1), in place of the screen.
    void showProgress(double done);
    // Draws the scene into the logical screen, then shows it in the window.
    void render(const Scene& scene);
    void present();
    // Holds the frame rate: a frame that took less than `frames` frames' share of a second sleeps the
    // rest, for where vsync is not really waiting.
    void waitForNextFrame(int frames = 1);

    // Fills the screen with the window, or puts it back on the desktop as it was.
    void setFullScreen(bool on);
    bool fullScreen() const;

    // The video driver draws into memory only (asked for by name: tests, screenshots): nobody watches,
    // so there is no frame rate to hold.
    bool drawsOffscreen() const { return _offscreen; }

    // The last drawn screen, logical size, with no letterbox bars.
    Image capture();
    bool saveScreenshot(const OutputFile& file);

    // Null until open() succeeded.
    const SceneRenderer* sceneRenderer() const { return _sceneRenderer.get(); }
    const SdlInput& input() const { return _input; }

    // Opening links goes through SDL, which reports success even when the system has no link opener.
    static bool openURL(const std::string& url);
    // -1 keeps the screen awake; any other timeout leaves screen sleep to the system.
    static void applySleepTimeout(int timeout);

  private:
    // What the front end itself does with an event: a closed window, lost render targets.
    void noteWindowEvent(const SDL_Event& event);
    // The software renderer keeps a window's pixels from frame to frame, so a window of the screen's
    // own size is drawn on directly: no screen picture, no copy of it each frame.
    bool drawsOnWindow() const;
    // Made on first use; null when it cannot be.
    SDL_Texture* screenTexture();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    // The logical screen, where it is not the window itself: screenshots read it back.
    SDL_Texture* _screen = nullptr;
    Uint32 _screenFormat = TextureAtlas::pixelFormat;
    TextureAtlas _atlas;
    std::unique_ptr<SceneRenderer> _sceneRenderer;
    SdlInput _input;
    SdlAudio _audio;
    X11WindowWatch _windowWatch;
    bool _videoStarted = false;
    bool _software = false;
    bool _onWindow = false;  // the last frame was drawn straight onto the window
    bool _offscreen = false;
    bool _closed = false;
    std::vector<SDL_Event> _heldWindowEvents;
    Uint64 _frameStart = 0;
};

}  // namespace gf
