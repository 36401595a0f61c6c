/*
 * Draws a scene by first recording a list of picture copies and then repainting only where that
 * list differs from the previous frame's. The camera of lowest depth has its sprites drawn at one
 * pixel per art pixel into a texture, which is then enlarged onto the screen; its labels and the
 * other cameras' pictures go on top at screen resolution. Each frame runs collect, record,
 * changedAreas and paint in that order, and they pass data through member lists. Repainting in
 * part relies on the art texture and the target still holding the last frame, which _kept tracks:
 * whatever spoils either must clear it.
 */
#include "platform/SceneRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/BoxCollider.h"
#include "engine/Screen.h"
#include "engine/ScrollArea.h"
#include "engine/SpriteLibrary.h"

namespace gf {

namespace {

constexpr float artPerUnit = SpriteLibrary::pixelsPerUnit;

Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(clamp01(value) * 255.0f));
}

// Halves always round up, so that two edges a whole number apart stay exactly that far apart.
int edge(float value) {
    // For -0.5 and 0.5 this gives 0 and 1, still one apart, where lround would give -1 and 1.
    return static_cast<int>(std::floor(value + 0.5f));
}

// Art pixels art..art+artCount-1 land on screen pixels screen..screen+screenLength-1, along one axis.
struct ArtBand {
    int art, artCount, screen, screenLength;
};

// Along one axis: the art pixels from `art` on, each `scale` screen pixels wide from `screen` on, cut to
// the screen pixels lo..hi-1. The pixels cut through at either end come as bands of their own; every
// other band is enlarged exactly `scale` times.
std::vector<ArtBand> artBands(int art, int screen, int scale, int lo, int hi) {
    // C++ division rounds towards zero, which would put the pixels just left of the start into art
    // pixel 0. Here -1 over 4 gives -1, as needed.
    auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // These are offsets from `art`, of the pixels that cover lo and hi - 1. With screen -3, scale
    // 4, lo 0 and hi 10 they are 0 and 3. The bands are then offset 0 on screen pixel 0, offsets 1
    // to 2 on pixels 1 to 8, and offset 3 on pixel 9.
    const int first = floorDiv(lo - screen, scale), last = floorDiv(hi - 1 - screen, scale);
    std::vector<ArtBand> bands;
    auto add = [&](int from, int to) {
        const int start = std::max(lo, screen + from * scale), end = std::min(hi, screen + (to + 1) * scale);
        bands.push_back({art + from, to - from + 1, start, end - start});
    };
    if (first > last) return bands;
    // A lone art pixel can be cut at both ends, and the code below would then add it twice.
    if (first == last) {
        add(first, last);
        return bands;
    }
    const bool firstCut = screen + first * scale<lo, lastCut = screen + (last + 1) * scale> hi;
    const int firstWhole = firstCut ? first + 1 : first, lastWhole = lastCut ? last - 1 : last;
    if (firstCut) add(first, first);
    if (firstWhole <= lastWhole) add(firstWhole, lastWhole);
    if (lastCut) add(last, last);
    return bands;
}

}  // namespace

// The renderer's name decides _software, which turns on the enlarged picture cache, the cutting in
// enlargeArt and partial repaints of a window. If SDL cannot tell, it stays false and the plain
// paths are used.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const TextureAtlas& atlas, Uint32 targetFormat)
    : _renderer(renderer), _atlas(atlas), _targetFormat(targetFormat), _enlargedFrom(atlas.generation()) {
    SDL_RendererInfo info;
    _software =
        SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string_view(info.name) == "software";
}

// SDL destroys a renderer's textures along with it, so this object has to go before its renderer
// does.
SceneRenderer::~SceneRenderer() {
    dropEnlarged();
    if (_artTarget) SDL_DestroyTexture(_artTarget);
}

// Needed when the atlas generation changes, because the cache is keyed by the address of an atlas
// sprite. Clearing also removes the null entries, so pictures that could not be made before are
// tried again.
void SceneRenderer::dropEnlarged() {
    for (const auto& [key, texture] : _enlarged)
        if (texture) SDL_DestroyTexture(texture);
    _enlarged.clear();
    _enlargedFrom = _atlas.generation();
    // The kept copies may name textures that are gone.
    _kept = false;
}

// Any difference here makes changedAreas repaint the whole picture, since a moved or resized stage
// shifts pixels that no single copy accounts for.
bool SceneRenderer::Stage::operator==(const Stage& other) const {
    return artPicture == other.artPicture && background.r == other.background.r &&
           background.g == other.background.g && background.b == other.background.b &&
           background.a == other.background.a && artLeft == other.artLeft && artTop == other.artTop &&
           artWidth == other.artWidth && artHeight == other.artHeight && sameRect(onto, other.onto);
}

// Gives the enlargement factor when it is the same whole number both ways, and 0 otherwise. Art of
// 321 by 181 shown on 1284 by 724 gives 4; shown on 1285 by 724 it gives 0.
int SceneRenderer::Stage::wholeScale() const {
    if (!artPicture || artWidth <= 0 || onto.w % artWidth != 0) return 0;
    int scale = onto.w / artWidth;
    return onto.h == artHeight * scale ? scale : 0;
}

void SceneRenderer::draw(const Scene& scene) {
    // Comes before any recording, so that no copy made this frame takes a texture from the old
    // cache.
    if (_enlargedFrom != _atlas.generation()) dropEnlarged();
    _drawables.clear();
    for (const GameObject* root : scene.roots()) collect(*root, nullptr);

    _cameras.clear();
    for (const Camera* camera : Camera::all())
        if (&camera->gameObject().scene() == &scene && camera->isActiveAndEnabled())
            _cameras.push_back(camera);
    // The first camera after sorting becomes the backdrop. Stable sorting leaves cameras of equal
    // depth in the order Camera::all gives them, so they do not trade places between frames.
    std::stable_sort(_cameras.begin(), _cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    // Last frame's stage and lists are set aside before new ones are recorded, for changedAreas to
    // compare. Swapping also lets the vectors reuse their storage.
    _keptStage = _stage;
    _keptWorld.swap(_worldCopies);
    _keptScreen.swap(_screenCopies);
    _worldCopies.clear();
    _screenCopies.clear();
    _stage = Stage{};
    _stage.background = {0, 0, 0, 255};
    if (!_cameras.empty()) stageBackdrop(*_cameras.front());
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    for (std::size_t i = 1; i < _cameras.size(); ++i) {
        const Camera& camera = *_cameras[i];
        // A size of zero would divide by zero in the scale below.
        if (camera.orthographicSize <= 0) continue;
        Vec3 center = camera.gameObject().position();
        float viewHeight = 2.0f * camera.orthographicSize * artPerUnit;
        float scale = height / viewHeight;
        // The view starts at its left and top edge in art pixels, with y running up, and its scale
        // is screen pixels per art pixel: a view 180 art pixels high on a 720 pixel screen has
        // scale 4.
        record(camera, static_cast<int>(i),
               {center.x * artPerUnit - 0.5f * width / scale, center.y * artPerUnit + 0.5f * viewHeight,
                scale, width, height},
               Pass::Everything, _screenCopies);
    }

    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    // A window's own pixels are kept only by the software renderer.
    if (target != _keptTarget || (!target && !_software)) _kept = false;
    // Has to follow both the recording and the checks on _kept, because it decides from them
    // whether last frame's pixels can be built on.
    std::vector<SDL_Rect> areas = changedAreas();
    paint(areas);
    _kept = true;
    _keptTarget = target;
}

// Sets the background and, if the art texture can be had, fills in the stage and records sprites
// and labels separately. When the camera's size is not positive, only its background colour is
// used.
void SceneRenderer::stageBackdrop(const Camera& camera) {
    _stage.background = {channel(camera.background.r), channel(camera.background.g),
                         channel(camera.background.b), channel(camera.background.a)};
    if (camera.orthographicSize <= 0) return;
    const float screenWidth = static_cast<float>(Screen::width());
    const float screenHeight = static_cast<float>(Screen::height());
    Vec3 center = camera.gameObject().position();
    float viewHeight = 2.0f * camera.orthographicSize * artPerUnit;
    float viewWidth = viewHeight * screenWidth / screenHeight;
    float left = center.x * artPerUnit - 0.5f * viewWidth, top = center.y * artPerUnit + 0.5f * viewHeight;
    float scale = screenHeight / viewHeight;
    View onScreen{left, top, scale, screenWidth, screenHeight};
    // The art picture starts on whole art pixels, with one to spare, so the world keeps its pixel grid
    // and the enlargement alone moves it by a fraction: the view still pans smoothly.
    float artLeft = std::floor(left), artTop = std::ceil(top);
    // Starting up to one art pixel early has to be made up at the far end. With left at 10.3 and a
    // view 320 wide, the picture starts at 10 and is 321 wide, so it reaches 331 and covers the
    // view's end at 330.3.
    int width = static_cast<int>(std::ceil(viewWidth)) + 1,
        height = static_cast<int>(std::ceil(viewHeight)) + 1;
    if (!prepareArtTarget(width, height)) {
        // No room for the art picture: draw straight onto the screen, scaling each copy.
        record(camera, 0, onScreen, Pass::Everything, _screenCopies);
        // Leaving artPicture unset is what sends changedAreas and paint down the direct path.
        return;
    }
    // Continuing that example at scale 4, x0 is edge(-1.2) = -1 and x1 is edge(1282.8) = 1283. The
    // width is 1284, exactly 321 times 4, so wholeScale gives 4 and partial repaints stay possible
    // while the picture hangs over the screen's edge.
    int x0 = edge((artLeft - left) * scale), x1 = edge((artLeft + width - left) * scale);
    int y0 = edge((top - artTop) * scale), y1 = edge((top - artTop + height) * scale);
    _stage.artPicture = true;
    _stage.artLeft = artLeft;
    _stage.artTop = artTop;
    _stage.artWidth = width;
    _stage.artHeight = height;
    _stage.onto = {x0, y0, x1 - x0, y1 - y0};
    record(camera, 0, {artLeft, artTop, 1.0f, static_cast<float>(width), static_cast<float>(height)},
           Pass::Sprites, _worldCopies);
    // Text may be smaller than art pixels, so it goes on top at the screen's resolution.
    record(camera, 0, onScreen, Pass::Labels, _screenCopies);
}

// Keeps the texture while its size is unchanged, because partial repaints build on what it holds.
// A new texture holds nothing of the last frame, so _kept is cleared. After a failure the sizes
// are zero and the next frame tries again.
bool SceneRenderer::prepareArtTarget(int width, int height) {
    if (_artTarget && _artTextureWidth == width && _artTextureHeight == height) return true;
    if (_artTarget) SDL_DestroyTexture(_artTarget);
    _kept = false;
    _artTarget = SDL_CreateTexture(_renderer, _targetFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    _artTextureWidth = _artTarget ? width : 0;
    _artTextureHeight = _artTarget ? height : 0;
    if (!_artTarget) return false;
    // The enlarged art must replace what is on the screen, not mix with it, and nearest scaling
    // keeps art pixels hard-edged.
    SDL_SetTextureBlendMode(_artTarget, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_artTarget, SDL_ScaleModeNearest);
    return true;
}

// Rounds outwards, so an art pixel touched only in part is still repainted. With scale 4 and
// onto.x -1, screen pixels 5 to 10 give left 1 and right 3, that is art pixels 1 and 2. The scale
// must not be 0; changedAreas returns before calling this when it is.
SDL_Rect SceneRenderer::toArt(const SDL_Rect& screen) const {
    const int scale = _stage.wholeScale();
    auto down = [scale](int value) { return value >= 0 ? value / scale : -((-value + scale - 1) / scale); };
    int left = down(screen.x - _stage.onto.x), top = down(screen.y - _stage.onto.y);
    int right = -down(-(screen.x + screen.w - _stage.onto.x)),
        bottom = -down(-(screen.y + screen.h - _stage.onto.y));
    return {left, top, right - left, bottom - top};
}

SDL_Rect SceneRenderer::toScreen(const SDL_Rect& art) const {
    const int scale = _stage.wholeScale();
    return {_stage.onto.x + art.x * scale, _stage.onto.y + art.y * scale, art.w * scale, art.h * scale};
}

// The result is in screen pixels when there is no art picture and in art pixels otherwise, and
// paint reads it the same way. Without a whole scale, a part enlarged on its own might not land on
// the same pixels as in the full picture, so everything is redrawn.
std::vector<SDL_Rect> SceneRenderer::changedAreas() {
    const SDL_Rect screen{0, 0, Screen::width(), Screen::height()};
    if (!_stage.artPicture) {
        _redrawnShare = 1;
        return {screen};
    }
    const SDL_Rect whole{0, 0, _stage.artWidth, _stage.artHeight};
    if (!_kept || !(_stage == _keptStage) || _stage.wholeScale() == 0) {
        _redrawnShare = 1;
        return {whole};
    }
    // Four art pixels a side: a walking dwarf marks a few cells, and smaller ones spared no time.
    _damage.reset(_stage.artWidth, _stage.artHeight, 4);
    forEachChange(_keptWorld, _worldCopies, [&](const SDL_Rect& art) { _damage.mark(art); });
    // Changes in the screen copies are turned into art pixels too, so one grid holds both kinds.
    // The art beneath a changed label has to be laid down again before the label is drawn.
    forEachChange(_keptScreen, _screenCopies, [&](const SDL_Rect& pixels) { _damage.mark(toArt(pixels)); });
    _redrawnShare = _damage.share();
    return _damage.rects();
}

void SceneRenderer::fill(const SDL_Rect& area) {
    // Without blending, the background replaces the old pixels even when its alpha is below 255.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, _stage.background.r, _stage.background.g, _stage.background.b,
                           _stage.background.a);
    SDL_RenderFillRect(_renderer, &area);
}

void SceneRenderer::paint(const std::vector<SDL_Rect>& areas) {
    // Remembered because drawing into the art texture replaces the caller's target, which is put
    // back before the enlargement.
    SDL_Texture* screen = SDL_GetRenderTarget(_renderer);
    if (!_stage.artPicture) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        for (const SDL_Rect& area : areas) {
            fill(area);
            paintCopies(_screenCopies, area);
        }
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    if (SDL_SetRenderTarget(_renderer, _artTarget) == 0) {
        for (const SDL_Rect& area : areas) {
            // A copy that only partly overlaps the area must not draw outside it: see-through
            // pixels there would be blended a second time over last frame's.
            SDL_RenderSetClipRect(_renderer, &area);
            fill(area);
            paintCopies(_worldCopies, area);
        }
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderTarget(_renderer, screen);
    }
    const SDL_Rect whole{0, 0, Screen::width(), Screen::height()};
    // The whole picture uses the stored rectangle because toScreen multiplies by wholeScale, which
    // may be 0 here. Smaller areas come only from the damage grid, which is used only at a whole
    // scale.
    const bool all = areas.size() == 1 && sameRect(areas.front(), {0, 0, _stage.artWidth, _stage.artHeight});
    for (const SDL_Rect& area : areas) {
        SDL_Rect onto = all ? _stage.onto : toScreen(area), visible;
        if (!SDL_IntersectRect(&onto, &whole, &visible)) continue;
        SDL_RenderSetClipRect(_renderer, &visible);
        // The enlargement overwrites the area, so it has to come before the screen copies that lie
        // on top.
        enlargeArt(area, onto, visible);
        paintCopies(_screenCopies, visible);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// SDL's software renderer enlarges a copy that reaches past the target's edge through a scratch
// picture of the copy's whole size: for the whole art picture, which always overhangs the screen, two
// megabytes made and filled every such frame. At a whole scale the copy is cut at the edge instead, the
// art pixels the edge cuts through copied on their own, which leaves the very same pixels.
void SceneRenderer::enlargeArt(const SDL_Rect& area, const SDL_Rect& onto, const SDL_Rect& visible) {
    const int scale = _stage.wholeScale();
    // Cutting into bands is needed only by the software renderer, only when part of the copy is
    // off the screen, and only works at a whole scale. The rest goes out as a single copy.
    if (!_software || scale == 0 || sameRect(onto, visible)) {
        SDL_RenderCopy(_renderer, _artTarget, &area, &onto);
        return;
    }
    // Each axis gives at most three bands, so this makes at most nine copies, all inside the
    // visible part. An edge band is one art pixel wide, so shortening it does not change its
    // colour.
    const std::vector<ArtBand> columns = artBands(area.x, onto.x, scale, visible.x, visible.x + visible.w);
    const std::vector<ArtBand> rows = artBands(area.y, onto.y, scale, visible.y, visible.y + visible.h);
    for (const ArtBand& row : rows)
        for (const ArtBand& column : columns) {
            const SDL_Rect from{column.art, row.art, column.artCount, row.artCount};
            const SDL_Rect to{column.screen, row.screen, column.screenLength, row.screenLength};
            SDL_RenderCopy(_renderer, _artTarget, &from, &to);
        }
}

// Draws the copies in list order, later ones over earlier ones, and leaves a clip rectangle set
// that the caller has to clear.
void SceneRenderer::paintCopies(const std::vector<PictureCopy>& copies, const SDL_Rect& area) {
    const SDL_Rect* clip = nullptr;  // the scroll area's limit in force beside the area's own
    SDL_RenderSetClipRect(_renderer, &area);
    for (const PictureCopy& copy : copies) {
        if (!SDL_HasIntersection(&copy.to, &area)) continue;
        // Asks whether the limit differs from the one in force, so neighbours in one scroll area
        // share a single clip call. A copy skipped below changes neither SDL's clip nor `clip`, so
        // the two keep agreeing.
        if (copy.clipped ? !clip || !sameRect(*clip, copy.clip) : clip != nullptr) {
            SDL_Rect limit = area;
            // A box with no area hides everything under it.
            if (copy.clipped && !SDL_IntersectRect(&copy.clip, &area, &limit)) continue;
            SDL_RenderSetClipRect(_renderer, &limit);
            clip = copy.clipped ? &copy.clip : nullptr;
        }
        // Tint and alpha belong to the texture, and many pictures can share one page, so they are
        // set again before each copy.
        SDL_SetTextureColorMod(copy.texture, copy.red, copy.green, copy.blue);
        SDL_SetTextureAlphaMod(copy.texture, copy.alpha);
        if (copy.fade) SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
        if (copy.flip)
            SDL_RenderCopyEx(_renderer, copy.texture, &copy.from, &copy.to, 0.0, nullptr,
                             SDL_FLIP_HORIZONTAL);
        else
            SDL_RenderCopy(_renderer, copy.texture, &copy.from, &copy.to);
        // Going back to no blending is right because choosePicture sets fade only for a texture
        // that was not blended.
        if (copy.fade) SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_NONE);
    }
}

// Walks the tree depth first and adds what can be drawn to _drawables. An inactive object drops
// out with everything below it.
void SceneRenderer::collect(const GameObject& object, const BoxCollider* clip) {
    if (!object.activeInHierarchy()) return;
    const BoxCollider* childClip = clip;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        // Numbers the drawables in the order they are found, which later settles the order of
        // several on one object.
        int sequence = static_cast<int>(_drawables.size());
        switch (component->drawn()) {
            case Component::Drawn::Sprite:
            case Component::Drawn::ClippedSprite: {
                const auto* sprite = static_cast<const Sprite*>(component.get());
                _drawables.push_back(
                    {object.layer(), sprite->sortingOrder, object.id(), sequence, sprite, nullptr, clip});
                break;
            }
            case Component::Drawn::Label: {
                const auto* label = static_cast<const TextLabel*>(component.get());
                _drawables.push_back(
                    {object.layer(), label->sortingOrder, object.id(), sequence, nullptr, label, clip});
                break;
            }
            case Component::Drawn::ScrollArea:
                // What scrolls out of the area's box is not drawn.
                if (const auto* box = object.GetComponent<BoxCollider>()) childClip = box;
                // Only the children get the new limit; the object's own pictures keep the one from
                // above. A scroll area without a box passes that one on unchanged.
                break;
            case Component::Drawn::Nothing:
                break;
        }
    }
    for (const GameObject* child : object.children()) collect(*child, childClip);
}

// Turns the drawables on the camera's layer into copies in drawing order, appended to `into`. The
// pass picks sprites, labels or both. Sprites are placed before sorting, so those out of view cost
// no sorting.
void SceneRenderer::record(const Camera& camera, int cameraIndex, const View& view, Pass pass,
                           std::vector<PictureCopy>& into) {
    _visible.clear();
    for (const Drawable& d : _drawables) {
        if (d.layer != camera.layer) continue;
        if ((pass == Pass::Sprites && !d.sprite) || (pass == Pass::Labels && !d.label)) continue;
        Visible v{d.sortingOrder, d.objectId, d.sequence, d.sprite, d.label, d.clip, nullptr, {}, {}};
        if (d.sprite && !placeSprite(*d.sprite, view, v)) continue;
        _visible.push_back(v);
    }
    // The sequence number differs for each drawable, so no two compare equal and a plain sort
    // gives the same order every time.
    std::sort(_visible.begin(), _visible.end(), [](const Visible& a, const Visible& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.objectId != b.objectId) return a.objectId < b.objectId;
        return a.sequence < b.sequence;
    });
    PictureCopy next{};
    next.camera = cameraIndex;
    bool first = true;
    for (const Visible& v : _visible) {
        // Sorting has put the pictures of one object and sorting order side by side, so `part`
        // counts them from 0. With the camera index these fields tell the copies of a list apart.
        if (first || v.sortingOrder != next.sortingOrder || v.objectId != next.objectId) {
            next.sortingOrder = v.sortingOrder;
            next.objectId = v.objectId;
            next.part = 0;
            first = false;
        }
        // paintCopies reads the rectangle only when this flag is set.
        next.clipped = v.clip != nullptr;
        if (v.clip) next.clip = clipRect(*v.clip, view);
        if (v.sprite) {
            choosePicture(*v.picture, v.source, v.target, v.sprite->color, v.sprite->flipX, next);
            into.push_back(next);
            ++next.part;
        } else {
            recordLabel(*v.label, view, next, into);
        }
    }
}

// Uses the same rounding as the sprites, so a picture that ends exactly on the box's edge is not
// cut a pixel short. World y runs up, so the box's top is its larger y.
SDL_Rect SceneRenderer::clipRect(const BoxCollider& box, const View& view) {
    Vec3 center = box.gameObject().position() + box.center;
    int left = edge(view.toX((center.x - box.size.x * 0.5f) * artPerUnit));
    int right = edge(view.toX((center.x + box.size.x * 0.5f) * artPerUnit));
    int top = edge(view.toY((center.y + box.size.y * 0.5f) * artPerUnit));
    int bottom = edge(view.toY((center.y - box.size.y * 0.5f) * artPerUnit));
    return {left, top, right - left, bottom - top};
}

// Works out which part of the picture shows and where it lands, and gives false when there is
// nothing to draw. Here u counts columns from the picture's left and v counts rows from its top.
bool SceneRenderer::placeSprite(const Sprite& sprite, const View& view, Visible& out) const {
    if (sprite.spriteName.empty()) return false;
    const AtlasSprite* picture = _atlas.find(sprite.spriteName);
    if (!picture) return false;
    int w = picture->rect.w, h = picture->rect.h;
    int u0 = 0, u1 = w, v0 = 0, v1 = h;
    if (sprite.drawn() == Component::Drawn::ClippedSprite) {
        const auto* clipped = static_cast<const ClippedSprite*>(&sprite);
        // Fractions run y up; picture rows run down from the top.
        u0 = static_cast<int>(std::lround(clamp01(clipped->clipLeft) * w));
        u1 = static_cast<int>(std::lround(clamp01(clipped->clipRight) * w));
        // For a picture 16 rows high, clipTop 0.75 gives v0 = 16 - 12 = 4 and clipBottom 0.25
        // gives v1 = 16 - 4 = 12, so rows 4 to 11 are drawn.
        v0 = h - static_cast<int>(std::lround(clamp01(clipped->clipTop) * h));
        v1 = h - static_cast<int>(std::lround(clamp01(clipped->clipBottom) * h));
        if (u1 <= u0 || v1 <= v0) return false;
    }
    out.target =
        screenRect(view, *picture, sprite.gameObject().position(), 1.0f, sprite.flipX, u0, u1, v0, v1);
    if (!onScreen(out.target, view)) return false;
    out.picture = picture;
    out.source = {picture->rect.x + u0, picture->rect.y + v0, u1 - u0, v1 - v0};
    return true;
}

// Records one copy per visible glyph, measuring in world units. Lines are anchored one by one, so
// centred lines of different length each centre on the label's position.
void SceneRenderer::recordLabel(const TextLabel& label, const View& view, PictureCopy& next,
                                std::vector<PictureCopy>& into) {
    if (label.text.empty()) return;
    float scale = label.pixelScale;
    float unitsPerPixel = scale / artPerUnit;
    float advance = label.characterAdvance();
    Vec3 start = label.gameObject().position();
    for (const std::string& line : label.lines()) {
        // The blank after the last character is not part of the text, so centred text looks centred.
        float width = static_cast<float>(line.size()) * advance - TextLabel::fontSpacing * unitsPerPixel;
        Vec3 pen = start;
        if (label.anchor == TextAnchor::Center) pen.x -= width * 0.5f;
        if (label.anchor == TextAnchor::Right) pen.x -= width;
        for (char c : line) {
            if (c != ' ') {
                _glyphName.assign("font_");
                // The cast to unsigned char is needed because toupper is undefined for negative
                // values, which a plain char may hold.
                _glyphName.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
                if (const AtlasSprite* glyph = _atlas.find(_glyphName)) {
                    SDL_Rect target =
                        screenRect(view, *glyph, pen, scale, false, 0, glyph->rect.w, 0, glyph->rect.h);
                    if (onScreen(target, view)) {
                        choosePicture(*glyph, glyph->rect, target, label.color, false, next);
                        into.push_back(next);
                        ++next.part;
                    }
                }
            }
            // Spaces and characters with no glyph move the pen as well, so the rest of the line
            // keeps its place.
            pen.x += advance;
        }
        start.y -= label.lineHeight();
    }
}

// Places columns u0 to u1 and rows v0 to v1 of a picture around its pivot, in the view's pixels.
// artPixels is the size of one picture pixel in art pixels: 1 for sprites, pixelScale for text.
SDL_Rect SceneRenderer::screenRect(const View& view, const AtlasSprite& picture, Vec3 pivot, float artPixels,
                                   bool flipX, int u0, int u1, int v0, int v1) {
    float mirror = flipX ? -1.0f : 1.0f;
    float pivotX = pivot.x * artPerUnit, pivotY = pivot.y * artPerUnit;
    auto column = [&](int u) { return view.toX(pivotX + mirror * (u - picture.pivotX) * artPixels); };
    auto row = [&](int v) { return view.toY(pivotY + (picture.pivotY - v) * artPixels); };
    // Rounding each edge, not the size, keeps neighbouring tiles seamless.
    float a = column(u0), b = column(u1);
    // Mirroring swaps the two edges. With the pivot at column 5 of 16, columns 0 and 16 lie at -5
    // and 11 from it, but at 5 and -11 when flipped.
    int left = edge(std::min(a, b)), right = edge(std::max(a, b));
    int top = edge(row(v0)), bottom = edge(row(v1));
    return {left, top, right - left, bottom - top};
}

// A rectangle that only touches the view's border covers none of its pixels and does not count.
bool SceneRenderer::onScreen(const SDL_Rect& rect, const View& view) {
    return rect.w > 0 && rect.h > 0 && rect.x < view.width && rect.y < view.height && rect.x + rect.w > 0 &&
           rect.y + rect.h > 0;
}

// Chooses the texture for a copy: a ready enlarged picture if there is one, else the atlas's
// mirrored picture for a flip, else the plain one, flipped by SDL if needed.
void SceneRenderer::choosePicture(const AtlasSprite& picture, const SDL_Rect& source, const SDL_Rect& target,
                                  Color tint, bool flipX, PictureCopy& copy) {
    SDL_Texture* texture = picture.texture;
    SDL_Rect from = source;
    bool flipBySdl = flipX && !picture.mirrored;
    // Counted from the picture's right edge when mirrored, its left one otherwise.
    const int column =
        flipX ? (picture.rect.x + picture.rect.w) - (source.x + source.w) : source.x - picture.rect.x;
    const int row = source.y - picture.rect.y;
    // A source of 6 by 7 shown at 24 by 28 gives 4 and can use an enlarged picture. At 25 by 28
    // the factor is still 4, but the exact test below fails and SDL scales the copy.
    const int factor = source.w > 0 ? target.w / source.w : 0;
    SDL_Texture* big =
        _software && factor >= 2 && target.w == source.w * factor && target.h == source.h * factor
            ? enlarged(picture, factor, flipX)
            : nullptr;
    if (big) {
        texture = big;
        // The enlarged picture already holds the flip, so only the offset within it is scaled up.
        from = {column * factor, row * factor, target.w, target.h};
        flipBySdl = false;
    } else if (flipX && picture.mirrored) {
        texture = picture.mirrored;
        from.x = picture.mirroredX + column;
    }
    copy.texture = texture;
    copy.from = from;
    copy.to = target;
    copy.red = channel(tint.r);
    copy.green = channel(tint.g);
    copy.blue = channel(tint.b);
    copy.alpha = channel(tint.a);
    copy.flip = flipBySdl;
    // Opaque pictures sit on pages that are not blended; a faded one is, for this copy only (the
    // renderer takes the blend mode with each copy it queues).
    SDL_BlendMode pageBlend = SDL_BLENDMODE_BLEND;
    // Asked of the chosen texture, whichever that is. If SDL cannot answer, the page counts as
    // blended and gets no special fade.
    SDL_GetTextureBlendMode(texture, &pageBlend);
    copy.fade = copy.alpha < 255 && pageBlend == SDL_BLENDMODE_NONE;
}

// Makes the picture `factor` times larger once and keeps it for later frames, so that drawing it
// needs no scaling. The whole picture is enlarged, so differently clipped copies share one
// texture.
SDL_Texture* SceneRenderer::enlarged(const AtlasSprite& picture, int factor, bool flipX) {
    auto key = std::make_tuple(&picture, factor, flipX);
    if (auto it = _enlarged.find(key); it != _enlarged.end()) return it->second;
    SDL_Texture*& made = _enlarged[key];  // stays null when it cannot be made: not tried again
    SDL_Texture* page = flipX && picture.mirrored ? picture.mirrored : picture.texture;
    SDL_Rect whole{flipX && picture.mirrored ? picture.mirroredX : picture.rect.x, picture.rect.y,
                   picture.rect.w, picture.rect.h};
    SDL_Texture* texture = SDL_CreateTexture(_renderer, TextureAtlas::pixelFormat, SDL_TEXTUREACCESS_TARGET,
                                             picture.rect.w * factor, picture.rect.h * factor);
    // This runs during recording, before draw asks for the current target, so the caller's target
    // has to be back in place on return.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (!texture || SDL_SetRenderTarget(_renderer, texture) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_BlendMode pageBlend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(page, &pageBlend);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // Copied as stored, see-through pixels and all; the enlarged picture blends as its page does.
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    // paintCopies leaves its last tint on the page. Left there, it would be baked into the
    // enlarged picture and then applied again at each drawing.
    SDL_SetTextureColorMod(page, 255, 255, 255);
    SDL_SetTextureAlphaMod(page, 255);
    bool flipBySdl = flipX && !picture.mirrored;
    SDL_RenderCopyEx(_renderer, page, &whole, nullptr, 0.0, nullptr,
                     flipBySdl ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    // Other pictures are drawn from the same page, so its own blend mode has to be restored.
    SDL_SetTextureBlendMode(page, pageBlend);
    SDL_SetRenderTarget(_renderer, previous);
    SDL_SetTextureBlendMode(texture, pageBlend);
    made = texture;
    return made;
}

}  // namespace gf
