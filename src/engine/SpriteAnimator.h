#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace gf {

class Sprite;

struct SpriteClip {
    std::string name;
    std::vector<std::string> frames;  // sprite names; an empty name shows nothing
    float fps = 10;
    bool loop = true;
    std::set<int> eventFrames;  // frames that report a frame event when they come up
};

using ClipLibrary = std::map<std::string, SpriteClip>;

// Plays named clips on the Sprite of its object, advancing with game time; works without a renderer.
// Frame events are for looks and sounds only: headless runs do not step animators at all.
class SpriteAnimator : public Component {
  public:
    static constexpr bool presentationOnly = true;

    std::shared_ptr<const ClipLibrary> library;
    std::string defaultClip;
    std::function<void(SpriteAnimator&, const SpriteClip&, int frame)> onFrameEvent;

    // Playing the clip that already plays does not restart it; it only returns it to its own rate (and
    // goes on if it was stopped).
    void Play(const std::string& clipName);
    // Plays the clip from its first frame, whatever played before.
    void PlayFromStart(const std::string& clipName);
    // Holds the frame on show until the next Play.
    void Stop();
    // Shows that frame of the current clip (of the default clip if none was played), held still.
    void ShowFrame(int frame);
    bool playing() const { return _playing; }
    float clipFps() const { return _fps; }
    void setClipFps(float fps) { _fps = fps; }
    const SpriteClip* currentClip() const { return _clip; }
    int currentFrame() const { return _frame; }

    void Awake() override;
    void Update(float dt) override;

  private:
    bool select(const std::string& clipName);
    void show();

    Sprite* _sprite = nullptr;
    const SpriteClip* _clip = nullptr;
    int _frame = 0;
    float _fps = 0;
    float _elapsed = 0;  // frames' worth of time since the current frame came up
    bool _playing = false;
};

}  // namespace gf
