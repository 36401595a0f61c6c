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
#include "platform/FrameDamage.h"
#include "platform/PictureCopy.h"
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
// An idle game's screen hardly changes from one frame to the next, so the target and the art picture
// are kept: each frame lists its copies, compares them with the last frame's, and draws again only the
// cells where a copy came, went or changed. A frame that pans or zooms, or whose art picture is not
// enlarged a whole number of times, is drawn whole.
class SceneRenderer {
  public:
    // `targetFormat` is the pixel format of the targets draw() is given; the art-resolution picture
    // takes it too, so that enlarging it is a plain stretch.
    SceneRenderer(SDL_Renderer* renderer, const TextureAtlas& atlas, Uint32 targetFormat);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Into the renderer's current target, which has the logical screen's size and still holds what the
    // last draw left there, unless forget() was called since.
    void draw(const Scene& scene);
    // The target lost its pixels (a device reset): the next draw is whole.
    void forget() { _kept = false; }

    // Pictures in the last drawn frame, the enlargement of the art-resolution picture not counted.
    int drawCount() const { return static_cast<int>(_worldCopies.size() + _screenCopies.size()); }
    // The share of the screen the last draw painted again, 0 to 1.
    double redrawnShare() const { return _redrawnShare; }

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
    // What the whole frame stands on: the art picture and where it lands, or a plain background.
    struct Stage {
        bool artPicture = false;
        SDL_Color background{};
        float artLeft = 0, artTop = 0;
        int artWidth = 0, artHeight = 0;
        SDL_Rect onto{};  // where the art picture lands on the screen
        bool operator==(const Stage& other) const;
        // Screen pixels per art pixel when that is a whole number, else 0.
        int wholeScale() const;
    };

    // Where columns u0..u1 and rows v0..v1 of a picture land when its pivot stands at a world point and
    // one of its pixels is `artPixels` art pixels wide.
    static SDL_Rect screenRect(const View& view, const AtlasSprite& picture, Vec3 pivot, float artPixels,
                               bool flipX, int u0, int u1, int v0, int v1);
    static bool onScreen(const SDL_Rect& rect, const View& view);
    static SDL_Rect clipRect(const BoxCollider& box, const View& view);

    void collect(const GameObject& object, const BoxCollider* clip);
    void stageBackdrop(const Camera& camera);
    enum class Pass { Everything, Sprites, Labels };
    // Lists the copies a camera makes, in the order they are drawn.
    void record(const Camera& camera, int cameraIndex, const View& view, Pass pass,
                std::vector<PictureCopy>& into);
    bool placeSprite(const Sprite& sprite, const View& view, Visible& out) const;
    void recordLabel(const TextLabel& label, const View& view, PictureCopy& next,
                     std::vector<PictureCopy>& into);
    // Fills in the texture, the source and the blending that show `source` of a picture at `target`.
    void choosePicture(const AtlasSprite& picture, const SDL_Rect& source, const SDL_Rect& target, Color tint,
                       bool flipX, PictureCopy& copy);
    // The picture enlarged `factor` times, mirrored or not, made on first use; null when it cannot be.
    SDL_Texture* enlarged(const AtlasSprite& picture, int factor, bool flipX);
    void dropEnlarged();
    // The art-resolution picture, at least this size; false when it cannot be made.
    bool prepareArtTarget(int width, int height);

    // Which art pixels (or, without an art picture, screen pixels) this frame paints again.
    std::vector<SDL_Rect> changedAreas();
    SDL_Rect toArt(const SDL_Rect& screen) const;
    SDL_Rect toScreen(const SDL_Rect& art) const;
    void paint(const std::vector<SDL_Rect>& areas);
    // Enlarges `area` of the art picture onto the screen at `onto`, showing only what lies in `visible`.
    void enlargeArt(const SDL_Rect& area, const SDL_Rect& onto, const SDL_Rect& visible);
    void paintCopies(const std::vector<PictureCopy>& copies, const SDL_Rect& area);
    void fill(const SDL_Rect& area);

    SDL_Renderer* _renderer;
    const TextureAtlas& _atlas;
    Uint32 _targetFormat;
    bool _software = false;
    std::map<std::tuple<const AtlasSprite*, int, bool>, SDL_Texture*> _enlarged;
    unsigned _enlargedFrom = 0;  // the atlas generation they were made from
    SDL_Texture* _artTarget = nullptr;
    int _artTextureWidth = 0, _artTextureHeight = 0;
    std::vector<Drawable> _drawables;  // kept between frames to spare the allocations
    std::vector<Visible> _visible;
    std::vector<const Camera*> _cameras;
    std::string _glyphName;

    // This frame's copies, and the last frame's while they are compared.
    Stage _stage, _keptStage;
    std::vector<PictureCopy> _worldCopies, _screenCopies;  // art pixels; screen pixels
    std::vector<PictureCopy> _keptWorld, _keptScreen;
    bool _kept = false;  // the target holds the kept frame
    SDL_Texture* _keptTarget = nullptr;
    FrameDamage _damage;
    double _redrawnShare = 1;
};

}  // namespace gf
