#pragma once

#include <SDL.h>

#include <tuple>
#include <vector>

namespace gf {

// One copy of a picture onto a target, with everything that decides the pixels it leaves there: two
// frames whose copies are all equal look the same, so only where they differ needs drawing again.
struct PictureCopy {
    // Its place in the frame's order: the camera, then the sorting order and the object, then its place
    // among that object's copies. Unique within a frame, so equal orders mean equal copies to compare.
    int camera, sortingOrder, objectId, part;
    SDL_Texture* texture;
    SDL_Rect from, to;
    bool clipped;  // only what lies inside `clip` shows
    SDL_Rect clip;
    Uint8 red, green, blue, alpha;
    bool flip;  // mirrored by SDL
    bool fade;  // blended for this copy only, from a page that is not

    auto order() const { return std::tie(camera, sortingOrder, objectId, part); }
};

inline bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline bool sameLook(const PictureCopy& a, const PictureCopy& b) {
    return a.texture == b.texture && sameRect(a.from, b.from) && sameRect(a.to, b.to) &&
           a.clipped == b.clipped && (!a.clipped || sameRect(a.clip, b.clip)) && a.red == b.red &&
           a.green == b.green && a.blue == b.blue && a.alpha == b.alpha && a.flip == b.flip &&
           a.fade == b.fade;
}

// Calls `changed` with the target rectangle of every copy that one frame has and the other has not, or
// has differently; both lists in frame order.
template <class Changed>
void forEachChange(const std::vector<PictureCopy>& before, const std::vector<PictureCopy>& now,
                   Changed changed) {
    auto b = before.begin(), n = now.begin();
    while (b != before.end() || n != now.end()) {
        if (n == now.end() || (b != before.end() && b->order() < n->order())) {
            changed(b++->to);
        } else if (b == before.end() || n->order() < b->order()) {
            changed(n++->to);
        } else {
            if (!sameLook(*b, *n)) {
                changed(b->to);
                changed(n->to);
            }
            ++b;
            ++n;
        }
    }
}

}  // namespace gf
