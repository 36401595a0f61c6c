#include "platform/SceneRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/Screen.h"
#include "engine/ScrollArea.h"
#include "engine/SpriteLibrary.h"

namespace gf {

namespace {

Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(clamp01(value) * 255.0f));
}

}  // namespace

void SceneRenderer::draw(const Scene& scene) {
    _drawCount = 0;
    _drawables.clear();
    for (const GameObject* root : scene.roots()) collect(*root, nullptr);

    _cameras.clear();
    for (const Camera* camera : Camera::all())
        if (&camera->gameObject().scene() == &scene && camera->isActiveAndEnabled())
            _cameras.push_back(camera);
    std::stable_sort(_cameras.begin(), _cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    Color background = _cameras.empty() ? Color{0, 0, 0, 1} : _cameras.front()->background;
    SDL_SetRenderDrawColor(_renderer, channel(background.r), channel(background.g), channel(background.b),
                           channel(background.a));
    SDL_RenderClear(_renderer);
    for (const Camera* camera : _cameras) drawCamera(*camera);
}

void SceneRenderer::collect(const GameObject& object, const BoxCollider* clip) {
    if (!object.activeInHierarchy()) return;
    const BoxCollider* childClip = clip;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        int sequence = static_cast<int>(_drawables.size());
        if (const auto* sprite = dynamic_cast<const Sprite*>(component.get()))
            _drawables.push_back(
                {object.layer(), sprite->sortingOrder, object.id(), sequence, sprite, nullptr, clip});
        else if (const auto* label = dynamic_cast<const TextLabel*>(component.get()))
            _drawables.push_back(
                {object.layer(), label->sortingOrder, object.id(), sequence, nullptr, label, clip});
        else if (dynamic_cast<const ScrollArea*>(component.get()))
            // What scrolls out of the area's box is not drawn.
            if (const auto* box = object.GetComponent<BoxCollider>()) childClip = box;
    }
    for (const GameObject* child : object.children()) collect(*child, childClip);
}

void SceneRenderer::drawCamera(const Camera& camera) {
    if (camera.orthographicSize <= 0) return;
    Vec3 center = camera.gameObject().position();
    float height = static_cast<float>(Screen::height());
    View view{center.x, center.y, height / (2.0f * camera.orthographicSize),
              static_cast<float>(Screen::width()), height};

    _visible.clear();
    for (const Drawable& d : _drawables) {
        if (d.layer != camera.layer) continue;
        Visible v{d.sortingOrder, d.objectId, d.sequence, d.sprite, d.label, d.clip, nullptr, {}, {}};
        if (d.sprite && !placeSprite(*d.sprite, view, v)) continue;
        _visible.push_back(v);
    }
    std::sort(_visible.begin(), _visible.end(), [](const Visible& a, const Visible& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.objectId != b.objectId) return a.objectId < b.objectId;
        return a.sequence < b.sequence;
    });
    const BoxCollider* clip = nullptr;
    for (const Visible& v : _visible) {
        if (v.clip != clip) {
            clip = v.clip;
            setClip(clip, view);
        }
        if (v.sprite)
            copy(*v.picture, v.source, v.target, v.sprite->color, v.sprite->flipX);
        else
            drawLabel(*v.label, view);
    }
    if (clip) setClip(nullptr, view);
}

void SceneRenderer::setClip(const BoxCollider* box, const View& view) {
    if (!box) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    Vec3 center = box->gameObject().position() + box->center;
    int left = static_cast<int>(std::lround(view.toScreenX(center.x - box->size.x * 0.5f)));
    int right = static_cast<int>(std::lround(view.toScreenX(center.x + box->size.x * 0.5f)));
    int top = static_cast<int>(std::lround(view.toScreenY(center.y + box->size.y * 0.5f)));
    int bottom = static_cast<int>(std::lround(view.toScreenY(center.y - box->size.y * 0.5f)));
    SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(_renderer, &rect);
}

bool SceneRenderer::placeSprite(const Sprite& sprite, const View& view, Visible& out) const {
    if (sprite.spriteName.empty()) return false;
    const AtlasSprite* picture = _atlas.find(sprite.spriteName);
    if (!picture) return false;
    int w = picture->rect.w, h = picture->rect.h;
    int u0 = 0, u1 = w, v0 = 0, v1 = h;
    if (const auto* clipped = dynamic_cast<const ClippedSprite*>(&sprite)) {
        // Fractions run y up; picture rows run down from the top.
        u0 = static_cast<int>(std::lround(clamp01(clipped->clipLeft) * w));
        u1 = static_cast<int>(std::lround(clamp01(clipped->clipRight) * w));
        v0 = h - static_cast<int>(std::lround(clamp01(clipped->clipTop) * h));
        v1 = h - static_cast<int>(std::lround(clamp01(clipped->clipBottom) * h));
        if (u1 <= u0 || v1 <= v0) return false;
    }
    out.target = screenRect(view, *picture, sprite.gameObject().position(),
                            1.0f / SpriteLibrary::pixelsPerUnit, sprite.flipX, u0, u1, v0, v1);
    if (!onScreen(out.target, view)) return false;
    out.picture = picture;
    out.source = {picture->rect.x + u0, picture->rect.y + v0, u1 - u0, v1 - v0};
    return true;
}

void SceneRenderer::drawLabel(const TextLabel& label, const View& view) {
    if (label.text.empty()) return;
    float unitsPerPixel = label.pixelScale / SpriteLibrary::pixelsPerUnit;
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
                _glyphName.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
                if (const AtlasSprite* glyph = _atlas.find(_glyphName)) {
                    SDL_Rect target = screenRect(view, *glyph, pen, unitsPerPixel, false, 0, glyph->rect.w, 0,
                                                 glyph->rect.h);
                    if (onScreen(target, view)) copy(*glyph, glyph->rect, target, label.color, false);
                }
            }
            pen.x += advance;
        }
        start.y -= label.lineHeight();
    }
}

SDL_Rect SceneRenderer::screenRect(const View& view, const AtlasSprite& picture, Vec3 pivot,
                                   float unitsPerPixel, bool flipX, int u0, int u1, int v0, int v1) {
    float mirror = flipX ? -1.0f : 1.0f;
    auto column = [&](int u) {
        return view.toScreenX(pivot.x + mirror * (u - picture.pivotX) * unitsPerPixel);
    };
    auto row = [&](int v) { return view.toScreenY(pivot.y + (picture.pivotY - v) * unitsPerPixel); };
    // Rounding each edge, not the size, keeps neighbouring tiles seamless.
    float a = column(u0), b = column(u1);
    int left = static_cast<int>(std::lround(std::min(a, b))),
        right = static_cast<int>(std::lround(std::max(a, b)));
    int top = static_cast<int>(std::lround(row(v0))), bottom = static_cast<int>(std::lround(row(v1)));
    return {left, top, right - left, bottom - top};
}

bool SceneRenderer::onScreen(const SDL_Rect& rect, const View& view) {
    return rect.w > 0 && rect.h > 0 && rect.x < view.width && rect.y < view.height && rect.x + rect.w > 0 &&
           rect.y + rect.h > 0;
}

void SceneRenderer::copy(const AtlasSprite& picture, const SDL_Rect& source, const SDL_Rect& target,
                         Color tint, bool flipX) {
    constexpr int factor = TextureAtlas::prescale;
    bool prescaled = picture.prescaled && target.w == source.w * factor && target.h == source.h * factor;
    SDL_Texture* texture = prescaled ? picture.prescaled : picture.texture;
    Uint8 alpha = channel(tint.a);
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    // Opaque pictures sit on pages that are not blended; a faded one is, for this copy only (the
    // renderer takes the blend mode with each copy it queues).
    SDL_BlendMode pageBlend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &pageBlend);
    bool fading = alpha < 255 && pageBlend == SDL_BLENDMODE_NONE;
    if (fading) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (prescaled)
        copyPrescaled(texture, source, target, flipX);
    else if (flipX)
        SDL_RenderCopyEx(_renderer, texture, &source, &target, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
    else
        SDL_RenderCopy(_renderer, texture, &source, &target);
    if (fading) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    ++_drawCount;
}

void SceneRenderer::copyPrescaled(SDL_Texture* page, const SDL_Rect& source, const SDL_Rect& target,
                                  bool flipX) {
    constexpr int factor = TextureAtlas::prescale;
    SDL_Rect from{source.x * factor, source.y * factor, target.w, target.h};
    if (!flipX) {
        SDL_RenderCopy(_renderer, page, &from, &target);
        return;
    }
    // The software renderer flips through scratch pictures made for each copy, many times the cost of
    // a plain copy. An art column here is a strip of equal pixels that mirroring leaves as it is, so
    // laying the strips out in reverse order mirrors the picture.
    for (int column = 0; column < source.w; ++column) {
        SDL_Rect strip{from.x + column * factor, from.y, factor, from.h};
        SDL_Rect to{target.x + target.w - (column + 1) * factor, target.y, factor, target.h};
        SDL_RenderCopy(_renderer, page, &strip, &to);
    }
}

}  // namespace gf
