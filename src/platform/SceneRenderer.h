#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "platform/TextureAtlas.h"

namespace gf {

// Draws what the cameras of a scene see: for each enabled camera by depth, the active sprites, clipped
// sprites and text labels of its layer, lowest sorting order first, ties by object identity. Pictures
// wholly outside a camera's view are not sent to the renderer at all; what lies under a scroll area is
// drawn only inside the area's box.
// The sprites of the lowest camera, which fills the screen, are drawn at art resolution (one art pixel,
// one texel) into a picture of its own that is then enlarged onto the screen in one copy: every sprite
// copy is unscaled and the software renderer touches a sixteenth of the pixels. Its text labels then go
// on top at the screen's resolution, since text may be smaller than art pixels. The cameras above it
// are overlays and draw everything straight onto the screen. On SDL's software renderer, where a scaled
// blended copy costs many plain ones, a picture drawn at a whole number of screen pixels per art pixel
// is enlarged once into a picture of its own and copied unscaled from then on.
class SceneRenderer {
  public:
    // `targetFormat` is the pixel format of the targets draw() is given; the art-resolution picture
    // takes it too, so that enlarging it is a plain stretch.
    SceneRenderer(SDL_Renderer* renderer, const TextureAtlas& atlas, Uint32 targetFormat);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Into the renderer's current target, which has the logical screen's size.
    void draw(const Scene& scene);

    // Pictures copied by the last draw, the enlargement of the art-resolution picture not counted.
    int drawCount() const { return _drawCount; }

  private:
    // Maps art pixel coordinates (world units times 16, y up) to target pixels (y down).
    struct View {
        float left, top;  // art coordinates of the target's top-left corner
        float scale;      // target pixels per art pixel
        float width, height;
        float toX(float artX) const { return (artX - left) * scale; }
        float toY(float artY) const { return (top - artY) * scale; }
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

    // Where columns u0..u1 and rows v0..v1 of a picture land when its pivot stands at a world point and
    // one of its pixels is `artPixels` art pixels wide.
    static SDL_Rect screenRect(const View& view, const AtlasSprite& picture, Vec3 pivot, float artPixels,
                               bool flipX, int u0, int u1, int v0, int v1);
    static bool onScreen(const SDL_Rect& rect, const View& view);

    void collect(const GameObject& object, const BoxCollider* clip);
    // Limits the next copies to a box's rectangle on the target, or lifts the limit.
    void setClip(const BoxCollider* box, const View& view);
    void drawBackdropCamera(const Camera& camera);
    enum class Pass { Everything, Sprites, Labels };
    void drawCamera(const Camera& camera, const View& view, Pass pass);
    bool placeSprite(const Sprite& sprite, const View& view, Visible& out) const;
    void drawLabel(const TextLabel& label, const View& view);
    void copy(const AtlasSprite& picture, const SDL_Rect& source, const SDL_Rect& target, Color tint,
              bool flipX);
    // The picture enlarged `factor` times, mirrored or not, made on first use; null when it cannot be.
    SDL_Texture* enlarged(const AtlasSprite& picture, int factor, bool flipX);
    void clear(Color colour);
    // The art-resolution picture, at least this size; false when it cannot be made.
    bool prepareArtTarget(int width, int height);

    SDL_Renderer* _renderer;
    const TextureAtlas& _atlas;
    Uint32 _targetFormat;
    bool _enlarging = false;  // only the software renderer gains from it
    std::map<std::tuple<const AtlasSprite*, int, bool>, SDL_Texture*> _enlarged;
    unsigned _enlargedFrom = 0;  // the atlas generation they were made from
    void dropEnlarged();
    const BoxCollider* _clip = nullptr;  // in force on the current target
    View _clipView{};
    SDL_Texture* _artTarget = nullptr;
    int _artWidth = 0, _artHeight = 0;
    std::vector<Drawable> _drawables;  // kept between frames to spare the allocations
    std::vector<Visible> _visible;
    std::vector<const Camera*> _cameras;
    std::string _glyphName;
    int _drawCount = 0;
};

}  // namespace gf
