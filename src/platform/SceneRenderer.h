#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "platform/TextureAtlas.h"

namespace gf {

// Draws what the cameras of a scene see: for each enabled camera by depth, the active sprites, clipped
// sprites and text labels of its layer, lowest sorting order first, ties by object identity. Pictures
// wholly outside a camera's view are not sent to the GPU at all; what lies under a scroll area is drawn
// only inside the area's box.
class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, const TextureAtlas& atlas) : _renderer(renderer), _atlas(atlas) {}

    // Into the renderer's current target, which has the logical screen's size.
    void draw(const Scene& scene);

    // Pictures copied by the last draw.
    int drawCount() const { return _drawCount; }

  private:
    struct View {
        float centerX, centerY, pixelsPerUnit, width, height;
        float toScreenX(float worldX) const { return (worldX - centerX) * pixelsPerUnit + width * 0.5f; }
        float toScreenY(float worldY) const { return height * 0.5f - (worldY - centerY) * pixelsPerUnit; }
    };
    struct Drawable {
        int layer, sortingOrder, objectId, sequence;
        const Sprite* sprite;
        const TextLabel* label;
        const BoxCollider* clip;  // the box of the scroll area it lies in, if any
    };
    struct Visible {
        int sortingOrder, objectId, sequence;
        const Sprite* sprite;
        const TextLabel* label;
        const BoxCollider* clip;
        const AtlasSprite* picture;
        SDL_Rect source, target;
    };

    // Where columns u0..u1 and rows v0..v1 of a picture land on screen when its pivot stands at a world
    // point and one of its pixels is `unitsPerPixel` world units wide.
    static SDL_Rect screenRect(const View& view, const AtlasSprite& picture, Vec3 pivot, float unitsPerPixel,
                               bool flipX, int u0, int u1, int v0, int v1);
    static bool onScreen(const SDL_Rect& rect, const View& view);

    void collect(const GameObject& object, const BoxCollider* clip);
    // Limits the next copies to a box's rectangle on screen, or lifts the limit.
    void setClip(const BoxCollider* box, const View& view);
    void drawCamera(const Camera& camera);
    bool placeSprite(const Sprite& sprite, const View& view, Visible& out) const;
    void drawLabel(const TextLabel& label, const View& view);
    void copy(const AtlasSprite& picture, const SDL_Rect& source, const SDL_Rect& target, Color tint,
              bool flipX);
    // A copy whose target is the picture's size on its pre-scaled page: no scaling at all.
    void copyPrescaled(SDL_Texture* page, const SDL_Rect& source, const SDL_Rect& target, bool flipX);

    SDL_Renderer* _renderer;
    const TextureAtlas& _atlas;
    std::vector<Drawable> _drawables;  // kept between frames to spare the allocations
    std::vector<Visible> _visible;
    std::vector<const Camera*> _cameras;
    std::string _glyphName;
    int _drawCount = 0;
};

}  // namespace gf
