/*
 * Steps through a clip's frames and writes the current frame's name into the Sprite. Play and
 * PlayFromStart choose a clip through select, Update turns elapsed time into frame steps, and show
 * puts the result on the sprite. The clip pointer refers into the shared library, so the library
 * must keep that entry while it plays.
 */
#include "engine/SpriteAnimator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace gf {

void SpriteAnimator::Awake() {
    _sprite = gameObject().GetComponent<Sprite>();
    if (!_clip && !defaultClip.empty()) Play(defaultClip);
}

void SpriteAnimator::Play(const std::string& clipName) {
    if (_clip && _clip->name == clipName) {
        _fps = _clip->fps;
        _playing = true;
        return;
    }
    PlayFromStart(clipName);
}

void SpriteAnimator::PlayFromStart(const std::string& clipName) {
    // An unknown name leaves the current clip playing as it was.
    if (!select(clipName)) return;
    _frame = 0;
    _playing = true;
    show();
}

void SpriteAnimator::Stop() {
    _playing = false;
}

void SpriteAnimator::ShowFrame(int frame) {
    if (!_clip && !select(defaultClip)) return;
    const int count = static_cast<int>(_clip->frames.size());
    _frame = count == 0 ? 0 : std::clamp(frame, 0, count - 1);
    _elapsed = 0;
    _playing = false;
    show();
}

bool SpriteAnimator::select(const std::string& clipName) {
    if (!library) return false;
    auto it = library->find(clipName);
    if (it == library->end()) return false;
    _clip = &it->second;
    _fps = _clip->fps;
    _elapsed = 0;
    return true;
}

void SpriteAnimator::show() {
    if (!_sprite) _sprite = gameObject().GetComponent<Sprite>();
    if (_sprite && _clip && !_clip->frames.empty()) _sprite->spriteName = _clip->frames[_frame];
}

void SpriteAnimator::Update(float dt) {
    if (!_playing || !_clip || _clip->frames.size() < 2 || _fps <= 0) return;
    _elapsed += dt * _fps;
    const int count = static_cast<int>(_clip->frames.size());
    // One long step can pass several frames, each shown and reported in turn: at 10 fps, a dt of
    // 0.25 gives 2.5, so two frames pass and 0.5 carries over.
    while (_elapsed >= 1.0f) {
        _elapsed -= 1.0f;
        if (_frame + 1 < count)
            ++_frame;
        else if (_clip->loop)
            _frame = 0;
        else {
            // A clip that does not loop stays on its last frame; dropping the remainder keeps time
            // from piling up there.
            _elapsed = 0;
            break;
        }
        show();
        // The handler may switch clips; the frame it was told about is the one that just came up.
        const SpriteClip* clip = _clip;
        if (clip->eventFrames.count(_frame) && onFrameEvent) onFrameEvent(*this, *clip, _frame);
        // The remaining time and the frame count belong to the old clip, so they must not drive
        // the new one.
        if (clip != _clip) break;
    }
}

}  // namespace gf
