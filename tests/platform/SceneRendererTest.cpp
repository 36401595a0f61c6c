#include "platform/SceneRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Screen.h"
#include "engine/ScrollArea.h"
#include "engine/SpriteLibrary.h"

namespace gf {
namespace {

constexpr std::uint32_t red = 0xFF0000FF, blue = 0x0000FFFF, white = 0xFFFFFFFF, black = 0x000000FF;

Image solid(int w, int h, std::uint32_t colour, float pivotX, float pivotY) {
    Image image(w, h);
    std::fill(image.pixels.begin(), image.pixels.end(), colour);
    image.pivotX = pivotX;
    image.pivotY = pivotY;
    return image;
}

// Draws with SDL's software renderer into a plain surface: no window, no display.
class SceneRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SpriteLibrary::clear();
        SpriteLibrary::add("white", solid(4, 4, white, 2, 2));
        SpriteLibrary::add("corner", solid(4, 4, white, 0, 4));  // pivot at the bottom-left corner
        Image halves(2, 1);
        halves.pixels = {red, blue};
        halves.pivotX = 0;
        halves.pivotY = 1;
        SpriteLibrary::add("halves", halves);
        Image glass(3, 2);  // see-through at several strengths, pivot at the bottom-left corner
        glass.pixels = {0xFF000080, 0x00000000, 0x00FF00FF, 0x0000FF40, 0xFFFFFFC0, 0x12345678};
        glass.pivotX = 0;
        glass.pivotY = 2;
        SpriteLibrary::add("glass", glass);
        SpriteLibrary::add("font_A", solid(5, 7, white, 0, 7));

        surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32,
                                                 SDL_PIXELFORMAT_RGBA8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        ASSERT_TRUE(atlas.build(sdl, SpriteLibrary::all()));
        renderer = std::make_unique<SceneRenderer>(sdl, atlas, SDL_PIXELFORMAT_RGBA8888);

        GameObject& eye = scene.CreateObject("camera");
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize = 7.5f;  // 64 logical pixels per unit: an art pixel is 4 pixels
    }
    void TearDown() override {
        renderer.reset();
        atlas.clear();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        SpriteLibrary::clear();
    }

    void draw() { draw(scene); }
    void draw(const Scene& which) {
        renderer->draw(which);
        pixels.assign(static_cast<std::size_t>(Screen::width()) * Screen::height(), 0);
        ASSERT_EQ(
            SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), Screen::width() * 4),
            0);
    }

    // The colour drawn at a world point, seen through the first camera.
    std::uint32_t at(float worldX, float worldY) const {
        Vec3 screen = camera->WorldToScreenPoint({worldX, worldY, 0});
        int x = static_cast<int>(screen.x), row = Screen::height() - 1 - static_cast<int>(screen.y);
        return pixels[static_cast<std::size_t>(row) * Screen::width() + x];
    }
    // The colour of a logical screen pixel, y up.
    std::uint32_t screenAt(int x, int y) const {
        return pixels[static_cast<std::size_t>(Screen::height() - 1 - y) * Screen::width() + x];
    }

    template <class T = Sprite>
    T& sprite(const std::string& name, Vec3 at, int order = 0, int layer = 0) {
        GameObject& object = scene.CreateObject(name);
        object.setLayer(layer);
        object.setPosition(at);
        T& s = object.AddComponent<T>();
        s.spriteName = name;
        s.sortingOrder = order;
        return s;
    }

    TextLabel& label(const std::string& text, TextAnchor anchor) {
        GameObject& object = scene.CreateObject("label");
        TextLabel& l = object.AddComponent<TextLabel>();
        l.text = text;
        l.anchor = anchor;
        return l;
    }

    static constexpr float pixel = 1.0f / 16;  // one art pixel in world units
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    TextureAtlas atlas;
    std::unique_ptr<SceneRenderer> renderer;
    Scene scene;
    Camera* camera = nullptr;
    std::vector<std::uint32_t> pixels;
};

TEST_F(SceneRendererTest, PivotSitsOnThePositionAndEveryArtPixelIsFourScreenPixels) {
    sprite("corner", {1, 1, 0});
    camera->background = {0, 0, 0, 1};
    draw();
    // 4 art pixels = 16 screen pixels up and right of (1, 1), nothing below or left of it.
    Vec3 origin = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_EQ(screenAt(static_cast<int>(origin.x), static_cast<int>(origin.y)), white);
    EXPECT_EQ(screenAt(static_cast<int>(origin.x) + 15, static_cast<int>(origin.y) + 15), white);
    EXPECT_EQ(screenAt(static_cast<int>(origin.x) + 16, static_cast<int>(origin.y)), black);
    EXPECT_EQ(screenAt(static_cast<int>(origin.x) - 1, static_cast<int>(origin.y)), black);
    EXPECT_EQ(screenAt(static_cast<int>(origin.x), static_cast<int>(origin.y) - 1), black);
    EXPECT_EQ(screenAt(static_cast<int>(origin.x), static_cast<int>(origin.y) + 16), black);
}

TEST_F(SceneRendererTest, TintMultipliesColourAndAlpha) {
    camera->background = {0, 0, 0, 1};
    sprite("white", {0, 0, 0}).color = {1, 0.5f, 0, 1};
    sprite("white", {2, 0, 0}).color = {1, 1, 1, 0.5f};
    draw();
    std::uint32_t tinted = at(0, 0), faded = at(2, 0);
    EXPECT_EQ(tinted >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((tinted >> 16) & 0xFF), 128, 2);
    EXPECT_EQ((tinted >> 8) & 0xFF, 0u);
    EXPECT_NEAR(static_cast<int>(faded >> 24), 128, 2);  // half of white over black
}

TEST_F(SceneRendererTest, LowerSortingOrderGoesUnderneathAndTiesGoByObjectIdentity) {
    struct Case {
        std::string what;
        int firstOrder, secondOrder;
        std::uint32_t expected;
    };
    for (Case c : {Case{"higher order on top", 5, 1, red}, Case{"later object on top", 0, 0, blue},
                   Case{"negative order under", -1, 0, blue}}) {
        Scene fresh;
        camera = &fresh.CreateObject("camera").AddComponent<Camera>();
        auto place = [&](std::uint32_t colour, int order) {
            GameObject& o = fresh.CreateObject("s");
            Sprite& s = o.AddComponent<Sprite>();
            s.spriteName = "white";
            s.sortingOrder = order;
            s.color = {(colour >> 24) / 255.0f, ((colour >> 16) & 0xFF) / 255.0f,
                       ((colour >> 8) & 0xFF) / 255.0f, 1};
        };
        place(red, c.firstOrder);
        place(blue, c.secondOrder);
        draw(fresh);
        EXPECT_EQ(at(0, 0), c.expected) << c.what;
    }
}

TEST_F(SceneRendererTest, FlipXMirrorsThePictureAboutItsPivot) {
    sprite("halves", {0, 0, 0});
    sprite("halves", {0, -2, 0}).flipX = true;
    draw();
    // The pivot is the bottom-left corner: the flipped copy hangs to the left of it.
    EXPECT_EQ(at(0.5f * pixel, 0.5f * pixel), red);
    EXPECT_EQ(at(1.5f * pixel, 0.5f * pixel), blue);
    EXPECT_EQ(at(-0.5f * pixel, -2 + 0.5f * pixel), red);
    EXPECT_EQ(at(-1.5f * pixel, -2 + 0.5f * pixel), blue);
    EXPECT_EQ(at(0.5f * pixel, -2 + 0.5f * pixel), black);
}

TEST_F(SceneRendererTest, ClippedSpriteShowsOnlyItsRectangleInPlace) {
    ClippedSprite& clipped = sprite<ClippedSprite>("white", {0, 0, 0});
    clipped.clipRight = 0.5f;
    clipped.clipTop = 0.5f;
    draw();
    EXPECT_EQ(at(-1.5f * pixel, -1.5f * pixel), white);  // bottom-left quarter
    EXPECT_EQ(at(-0.5f * pixel, -0.5f * pixel), white);
    EXPECT_EQ(at(0.5f * pixel, -1.5f * pixel), black);
    EXPECT_EQ(at(-1.5f * pixel, 0.5f * pixel), black);

    clipped.clipRight = 0;  // an empty rectangle draws nothing at all
    draw();
    EXPECT_EQ(renderer->drawCount(), 0);
}

TEST_F(SceneRendererTest, DrawsOnlyWhatACameraSeesOfItsOwnLayer) {
    struct Case {
        std::string what;
        Vec3 position;
        int layer;
        std::function<void(Sprite&)> change;
        int draws;
    };
    std::vector<Case> cases = {
        {"in view", {0, 0, 0}, 0, [](Sprite&) {}, 1},
        {"hanging over the top edge", {0, 7.55f, 0}, 0, [](Sprite&) {}, 1},
        {"just above the view", {0, 7.7f, 0}, 0, [](Sprite&) {}, 0},
        {"far right", {40, 0, 0}, 0, [](Sprite&) {}, 0},
        {"other layer", {0, 0, 0}, 1, [](Sprite&) {}, 0},
        {"inactive object", {0, 0, 0}, 0, [](Sprite& s) { s.gameObject().SetActive(false); }, 0},
        {"disabled sprite", {0, 0, 0}, 0, [](Sprite& s) { s.setEnabled(false); }, 0},
        {"unknown picture", {0, 0, 0}, 0, [](Sprite& s) { s.spriteName = "nothing"; }, 0},
        {"no picture", {0, 0, 0}, 0, [](Sprite& s) { s.spriteName.clear(); }, 0},
    };
    for (const Case& c : cases) {
        Scene fresh;
        fresh.CreateObject("camera").AddComponent<Camera>().orthographicSize = 7.5f;
        GameObject& o = fresh.CreateObject("s");
        o.setLayer(c.layer);
        o.setPosition(c.position);
        Sprite& s = o.AddComponent<Sprite>();
        s.spriteName = "white";
        c.change(s);
        draw(fresh);
        EXPECT_EQ(renderer->drawCount(), c.draws) << c.what;
    }
}

TEST_F(SceneRendererTest, PanningMovesTheWorldByScreenPixelsWhileSpritesKeepTheArtGrid) {
    camera->background = {0, 0, 0, 1};
    sprite("corner", {0, 0, 0});
    sprite("halves", {4.3f * pixel, 0, 0});  // between art pixels: snaps to the nearest, just right of it
    struct Case {
        float cameraX;
        int cornerLeft;
    };
    for (Case c : {Case{0, 270}, Case{1.0f / 64, 269}, Case{-3.0f / 64, 273}, Case{0.5f, 238}}) {
        camera->gameObject().setPosition({c.cameraX, 0, 0});
        draw();
        std::string what = std::to_string(c.cameraX);
        EXPECT_EQ(screenAt(c.cornerLeft - 1, 480), black) << what;
        EXPECT_EQ(screenAt(c.cornerLeft, 480), white) << what;
        EXPECT_EQ(screenAt(c.cornerLeft + 15, 480), white) << what;
        EXPECT_EQ(screenAt(c.cornerLeft + 16, 480), red) << what;
        EXPECT_EQ(screenAt(c.cornerLeft + 19, 480), red) << what;
        EXPECT_EQ(screenAt(c.cornerLeft + 20, 480), blue) << what;
        EXPECT_EQ(screenAt(c.cornerLeft + 24, 480), black) << what;
    }
}

// The art picture always reaches a little past the screen's edges; the art pixels an edge cuts through
// must show their visible part, every other one its whole four screen pixels.
TEST_F(SceneRendererTest, ArtPixelsCutByTheScreensEdgesShowTheirVisiblePart) {
    auto stripes = [](int w, int h) {
        Image image(w, h);
        for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 2 ? blue : red;
        return image;
    };
    Image across = stripes(140, 1), down = stripes(1, 250);
    across.pivotX = 0, across.pivotY = 1;
    down.pivotX = 0, down.pivotY = 250;
    SpriteLibrary::add("across", across);
    SpriteLibrary::add("down", down);
    ASSERT_TRUE(atlas.build(sdl, SpriteLibrary::all()));
    sprite("across", {-70 * pixel, 2, 0});
    sprite("down", {2, -125 * pixel, 0});
    // The run of one colour from an edge inwards, in screen pixels.
    auto runs = [](auto colourAt, int length) {
        std::vector<int> found{1};
        for (int i = 1; i < length; ++i)
            if (colourAt(i) == colourAt(i - 1))
                ++found.back();
            else
                found.push_back(1);
        return found;
    };
    struct Case {
        float panX, panY;
        int firstAcross, firstDown;  // the cut art pixel at the left edge, and at the bottom one
    };
    for (Case c : {Case{0, 0, 2, 4}, Case{1.0f / 64, 1.0f / 64, 1, 3}, Case{2.0f / 64, 3.0f / 64, 4, 1},
                   Case{-3.0f / 64, -2.0f / 64, 1, 2}}) {
        camera->gameObject().setPosition({c.panX, c.panY, 0});
        draw();
        const std::string what = std::to_string(c.panX) + ", " + std::to_string(c.panY);
        const int row = static_cast<int>(camera->WorldToScreenPoint({0, 2 + 0.5f * pixel, 0}).y);
        const int column = static_cast<int>(camera->WorldToScreenPoint({2 + 0.5f * pixel, 0, 0}).x);
        std::vector<int> acrossRuns = runs([&](int x) { return screenAt(x, row); }, Screen::width());
        std::vector<int> downRuns = runs([&](int y) { return screenAt(column, y); }, Screen::height());
        for (const auto& [found, first, length] : {std::tuple{acrossRuns, c.firstAcross, Screen::width()},
                                                   std::tuple{downRuns, c.firstDown, Screen::height()}}) {
            ASSERT_GE(found.size(), 3u) << what;
            EXPECT_EQ(found.front(), first) << what;
            EXPECT_EQ(found.back(), (length - first) % 4 ? (length - first) % 4 : 4) << what;
            for (std::size_t i = 1; i + 1 < found.size(); ++i) EXPECT_EQ(found[i], 4) << what << " run " << i;
        }
        EXPECT_NE(screenAt(0, row), black) << what;
        EXPECT_NE(screenAt(column, 0), black) << what;
    }
}

TEST_F(SceneRendererTest, CamerasDrawByDepthFromTheirOwnPlaceAndZoom) {
    camera->background = {0, 0, 1, 1};
    camera->gameObject().setPosition({0, 10, 0});
    camera->orthographicSize = 3.75f;  // twice as close: an art pixel is 8 screen pixels
    GameObject& hud = scene.CreateObject("hud");
    hud.setLayer(1);
    Camera& hudCamera = hud.AddComponent<Camera>();
    hudCamera.layer = 1;
    hudCamera.depth = 1;
    hudCamera.background = {1, 0, 0, 1};  // only the lowest camera clears

    sprite("corner", {0, 10, 0}, 100, 0).color = {0, 1, 0, 1};
    sprite("corner", {0, 0, 0}, -100, 1);
    draw();
    // The interface camera sits at the origin and goes over the world whatever the sorting orders.
    EXPECT_EQ(screenAt(270, 480), white);
    EXPECT_EQ(screenAt(270 + 20, 480 + 20), 0x00FF00FFu);
    EXPECT_EQ(screenAt(270 + 31, 480 + 31), 0x00FF00FFu);
    EXPECT_EQ(screenAt(270 + 32, 480), 0x0000FFFFu);
    EXPECT_EQ(screenAt(10, 10), 0x0000FFFFu);
}

TEST_F(SceneRendererTest, TextLabelsAnchorTheirInkAndTintTheFont) {
    // "A A": two glyphs 5 font pixels wide on a 6-pixel advance; ink spans 17 font pixels = 68 screen pixels.
    struct Case {
        TextAnchor anchor;
        int firstInk;
    };
    for (Case c : {Case{TextAnchor::Left, 270}, Case{TextAnchor::Center, 270 - 34},
                   Case{TextAnchor::Right, 270 - 68}}) {
        Scene fresh;
        camera = &fresh.CreateObject("camera").AddComponent<Camera>();
        TextLabel& l = fresh.CreateObject("label").AddComponent<TextLabel>();
        l.text = "A AAAA";
        l.maxChars = 3;
        l.anchor = c.anchor;
        l.color = {1, 0, 0, 1};
        draw(fresh);
        int anchor = static_cast<int>(c.anchor);
        EXPECT_EQ(renderer->drawCount(), 2) << anchor;  // the space has no glyph
        EXPECT_EQ(screenAt(c.firstInk - 1, 481), black) << anchor;
        EXPECT_EQ(screenAt(c.firstInk, 481), red) << anchor;
        EXPECT_EQ(screenAt(c.firstInk + 19, 481), red) << anchor;
        EXPECT_EQ(screenAt(c.firstInk + 20, 481), black) << anchor;  // the space
        EXPECT_EQ(screenAt(c.firstInk + 48, 481), red) << anchor;
        EXPECT_EQ(screenAt(c.firstInk + 67, 481), red) << anchor;
        EXPECT_EQ(screenAt(c.firstInk + 68, 481), black) << anchor;
        EXPECT_EQ(screenAt(c.firstInk, 479), black) << anchor;  // the glyphs stand on the label's position
        EXPECT_EQ(screenAt(c.firstInk, 480 + 27), red) << anchor;
        EXPECT_EQ(screenAt(c.firstInk, 480 + 28), black) << anchor;
    }
}

TEST_F(SceneRendererTest, PixelScaleEnlargesGlyphsAndTheirAdvance) {
    TextLabel& l = label("AA", TextAnchor::Left);
    l.pixelScale = 2;
    draw();
    EXPECT_EQ(screenAt(270 + 39, 481), white);  // 5 font pixels x 2 art pixels x 4 screen pixels
    EXPECT_EQ(screenAt(270 + 40, 481), black);
    EXPECT_EQ(screenAt(270 + 48, 481), white);  // second glyph after a 12-art-pixel advance
    EXPECT_EQ(screenAt(270 + 48, 480 + 55), white);
}

// In the world the pictures go through the art-resolution picture; over it, on an interface camera, they
// are copied from enlarged copies of themselves made on first use. Either way the screen must show what
// a plain scaled copy would.
TEST_F(SceneRendererTest, SeeThroughSpritesLookAsAScaledCopyWouldDrawThemInTheWorldAndOverIt) {
    ASSERT_NE(atlas.find("glass")->mirrored, nullptr);  // the software renderer mirrors from its twin page
    struct Case {
        std::string what;
        Color tint;
        bool flipX;
        float clipLeft;  // of the glass, in thirds
    };
    const Case cases[] = {{"plain", {1, 1, 1, 1}, false, 0},
                          {"tinted", {1, 0.5f, 0.25f, 1}, false, 0},
                          {"faded", {1, 1, 1, 0.5f}, false, 0},
                          {"mirrored", {1, 1, 1, 1}, true, 0},
                          {"mirrored, tinted and faded", {0.5f, 1, 0.75f, 0.6f}, true, 0},
                          {"cut", {1, 1, 1, 1}, false, 1.0f / 3},
                          {"cut and mirrored", {1, 1, 1, 1}, true, 1.0f / 3}};
    for (bool overlay : {false, true})
        for (const Case& c : cases) {
            std::string what = c.what + (overlay ? " over the world" : " in the world");
            Scene fresh;
            fresh.CreateObject("camera").AddComponent<Camera>().background = {0, 0, 0, 1};
            if (overlay) {
                GameObject& hud = fresh.CreateObject("hud");
                hud.setLayer(1);
                Camera& hudCamera = hud.AddComponent<Camera>();
                hudCamera.layer = 1;
                hudCamera.depth = 1;
            }
            auto place = [&](const std::string& name, int order) -> ClippedSprite& {
                GameObject& object = fresh.CreateObject(name);
                object.setLayer(overlay ? 1 : 0);
                ClippedSprite& s = object.AddComponent<ClippedSprite>();
                s.spriteName = name;
                s.sortingOrder = order;
                return s;
            };
            place("white", 0).color = {0.2f, 0.6f, 1, 1};
            ClippedSprite& top = place("glass", 1);
            top.color = c.tint;
            top.flipX = c.flipX;
            top.clipLeft = c.clipLeft;
            // Twice, so that the second frame copies from the enlarged pictures the first one made.
            draw(fresh);
            draw(fresh);
            std::vector<std::uint32_t> drawn = pixels;
            renderer->forget();  // the comparison below draws over its frame

            // What the same frame looks like copied straight from the plain pages, scaled by the renderer.
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            auto scaledCopy = [&](const std::string& name, SDL_Rect source, SDL_Rect target, Color tint,
                                  bool flipX) {
                const AtlasSprite* picture = atlas.find(name);
                auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
                SDL_SetTextureColorMod(picture->texture, channel(tint.r), channel(tint.g), channel(tint.b));
                SDL_SetTextureAlphaMod(picture->texture, channel(tint.a));
                SDL_RenderCopyEx(sdl, picture->texture, &source, &target, 0, nullptr,
                                 flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            };
            const AtlasSprite& white = *atlas.find("white");
            const AtlasSprite& glass = *atlas.find("glass");
            scaledCopy("white", white.rect, {270 - 8, 480 - 8, 16, 16}, {0.2f, 0.6f, 1, 1}, false);
            const int cut = c.clipLeft > 0 ? 1 : 0;
            SDL_Rect source{glass.rect.x + cut, glass.rect.y, glass.rect.w - cut, glass.rect.h};
            SDL_Rect target{c.flipX ? 270 - 12 : 270 + 4 * cut, 480 - 8, 4 * source.w, 8};
            scaledCopy("glass", source, target, c.tint, c.flipX);
            std::vector<std::uint32_t> expected(pixels.size());
            ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA8888, expected.data(),
                                           Screen::width() * 4),
                      0);
            // SDL's unscaled blender rounds half-transparent pixels by up to 2 (alpha 253 over an opaque
            // screen) where its scaled one is exact; every other pixel must match exactly.
            int differing = 0, worst = 0;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                if (drawn[i] == expected[i]) continue;
                ++differing;
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>((drawn[i] >> shift) & 0xFF) -
                                                     static_cast<int>((expected[i] >> shift) & 0xFF)));
            }
            EXPECT_LE(worst, 2) << what;
            EXPECT_LE(differing, 4 * 16) << what;  // the four half-transparent art pixels at most
            EXPECT_NE(drawn[static_cast<std::size_t>(480 - 6) * Screen::width() + 262], black) << what;
        }
}

TEST_F(SceneRendererTest, ZoomedCamerasStillDrawEveryArtPixelAtTheirScale) {
    // Half-heights and the screen pixels an art pixel then takes.
    struct Case {
        float halfHeight;
        int size;
    };
    sprite("halves", {0, 0, 0});
    sprite("halves", {0, -1, 0}).flipX = true;
    for (Case c : {Case{7.5f, 4}, Case{3.75f, 8}, Case{5, 6}, Case{6, 5}, Case{15, 2}}) {
        camera->orthographicSize = c.halfHeight;
        draw();
        int x = 270, y = 480, below = 480 - static_cast<int>(960 / (2 * c.halfHeight));
        std::string what = std::to_string(c.halfHeight);
        EXPECT_EQ(screenAt(x - 1, y), black) << what;
        EXPECT_EQ(screenAt(x, y), red) << what;
        EXPECT_EQ(screenAt(x + c.size - 1, y + c.size - 1), red) << what;
        EXPECT_EQ(screenAt(x + c.size, y), blue) << what;
        EXPECT_EQ(screenAt(x + 2 * c.size - 1, y), blue) << what;
        EXPECT_EQ(screenAt(x + 2 * c.size, y), black) << what;
        EXPECT_EQ(screenAt(x, y + c.size), black) << what;
        // Mirrored about its pivot: red just left of it, blue further left.
        EXPECT_EQ(screenAt(x, below), black) << what;
        EXPECT_EQ(screenAt(x - 1, below), red) << what;
        EXPECT_EQ(screenAt(x - c.size, below + c.size - 1), red) << what;
        EXPECT_EQ(screenAt(x - c.size - 1, below), blue) << what;
        EXPECT_EQ(screenAt(x - 2 * c.size, below), blue) << what;
        EXPECT_EQ(screenAt(x - 2 * c.size - 1, below), black) << what;
    }
}

}  // namespace
}  // namespace gf

namespace gf {
namespace {

// Each line starts again at the anchor, 9 font pixels (36 screen pixels) below the one before.
TEST_F(SceneRendererTest, LinesOfALabelStackDownFromItsPosition) {
    camera->background = {0, 0, 0, 1};
    TextLabel& l = label("AA\nA", TextAnchor::Left);
    l.color = {1, 0, 0, 1};
    draw();
    EXPECT_EQ(renderer->drawCount(), 3);
    EXPECT_EQ(screenAt(270, 481), red);
    EXPECT_EQ(screenAt(270 + 24, 481), red);
    EXPECT_EQ(screenAt(270, 481 - 36), red);
    EXPECT_EQ(screenAt(270 + 24, 481 - 36), black);
}

// What lies under a scroll area shows only inside the area's box; the area's own picture is not cut.
TEST_F(SceneRendererTest, AScrollAreaCutsWhatScrollsOutOfItsBox) {
    camera->background = {0, 0, 0, 1};
    GameObject& area = scene.CreateObject("area");
    area.AddComponent<Sprite>().spriteName = "corner";
    auto& box = area.AddComponent<BoxCollider>();
    box.size = {2, 2, 0};
    area.AddComponent<ScrollArea>();
    SpriteLibrary::add("page", solid(32, 32, white, 0, 32));
    ASSERT_TRUE(atlas.build(sdl, SpriteLibrary::all()));
    GameObject& page = scene.CreateObject("page", &area);
    page.setLocalPosition({0.5f, 0.5f, 0});
    page.AddComponent<Sprite>().spriteName = "page";  // two units: it reaches well past the box's corner
    page.GetComponent<Sprite>()->sortingOrder = 1;
    draw();
    EXPECT_EQ(at(0.6f, 0.6f), white);
    EXPECT_EQ(at(0.95f, 0.95f), white);
    EXPECT_EQ(at(1.1f, 0.6f), black);
    EXPECT_EQ(at(0.6f, 1.1f), black);
    // Drawing after the cut is whole again: a sprite beside the area, drawn later.
    sprite("corner", {1.5f, 1.5f, 0}, 2);
    draw();
    EXPECT_EQ(at(1.6f, 1.6f), white);
    EXPECT_EQ(at(2.0f, 2.0f), black);
}

}  // namespace
// The renderer keeps its last frame and paints again only where copies changed; whatever changes, and
// however pieces of it are cut, the screen must be what drawing the whole frame afresh gives.
TEST_F(SceneRendererTest, AFramePaintedWhereItChangedIsTheFrameDrawnAfresh) {
    camera->background = {0.1f, 0.2f, 0.3f, 1};
    GameObject& hud = scene.CreateObject("hud");
    hud.setLayer(1);
    Camera& hudCamera = hud.AddComponent<Camera>();
    hudCamera.layer = 1;
    hudCamera.depth = 1;
    hudCamera.orthographicSize = 7.1f;  // its pictures are enlarged by no whole number

    std::vector<Sprite*> walkers;
    for (int i = 0; i < 6; ++i) {
        Sprite& s = sprite("white", {-3.0f + i, -2.0f + 0.5f * i, 0}, i % 3);
        s.color = {0.2f * i, 1 - 0.1f * i, 0.5f, 1};
        walkers.push_back(&s);
    }
    Sprite& glass = sprite("glass", {-1, -1, 0}, 5);
    Sprite& halves = sprite("halves", {1, 1, 0}, 1);
    Sprite& under = sprite("white", {2, 2, 0}, 1);
    Sprite& over = sprite("corner", {2, 2, 0}, 2);
    over.color = {1, 0, 0, 1};
    Sprite& blinking = sprite("white", {-2, 3, 0});
    ClippedSprite& bar = sprite<ClippedSprite>("white", {0, -3, 0});
    TextLabel& count = label("0", TextAnchor::Left);
    count.pixelScale = 1.3f;  // not a whole number of screen pixels: copied scaled
    count.gameObject().setPosition({-1, 0.3f, 0});

    Sprite& cursor = sprite("corner", {-4, -6, 0}, 0, 1);
    TextLabel& sign = label("AAA", TextAnchor::Left);  // the cursor passes under it
    sign.pixelScale = 1.3f;
    sign.sortingOrder = 1;
    sign.gameObject().setLayer(1);
    sign.gameObject().setPosition({-3.8f, -6.1f, 0});
    sprite("glass", {-3.5f, -6.05f, 0}, 2, 1);  // and over it, scaled too
    GameObject& list = scene.CreateObject("list");
    list.setLayer(1);
    list.AddComponent<BoxCollider>().size = {2, 1, 0};
    list.AddComponent<ScrollArea>();
    GameObject& item = scene.CreateObject("item");
    item.setLayer(1);
    item.SetParent(&list);
    item.setLocalPosition({0.4f, 0.3f, 0});
    item.AddComponent<Sprite>().spriteName = "glass";

    SDL_Texture* target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                            Screen::width(), Screen::height());
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SceneRenderer afresh(sdl, atlas, SDL_PIXELFORMAT_RGBA8888);
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(Screen::width()) * Screen::height());
    bool paintedInPart = false;
    for (int frame = 0; frame < 90; ++frame) {
        for (std::size_t i = 0; i < walkers.size(); ++i)
            if ((frame + static_cast<int>(i)) % 3 == 0) {
                Vec3 p = walkers[i]->gameObject().position();
                walkers[i]->gameObject().setPosition({p.x + 0.03f * static_cast<float>(i + 1), p.y, 0});
            }
        glass.color.a = 0.3f + 0.07f * static_cast<float>(frame % 10);
        halves.flipX = frame % 14 < 7;
        if (frame % 11 == 0) std::swap(under.sortingOrder, over.sortingOrder);
        blinking.gameObject().SetActive(frame % 13 < 6);
        bar.clipRight = static_cast<float>(frame % 8) / 8;
        count.text = std::to_string(frame / 4);
        cursor.gameObject().setPosition({-4 + frame * pixel * 0.25f, -6, 0});
        if (frame % 9 == 0) list.setPosition({1 + frame * pixel, -5, 0});
        camera->gameObject().setPosition({frame == 40 ? 0.5f : 0, 0, 0});  // one panned frame

        SDL_SetRenderTarget(sdl, target);
        afresh.forget();
        afresh.draw(scene);
        ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA8888, expected.data(),
                                       Screen::width() * 4),
                  0)
            << SDL_GetError();
        SDL_SetRenderTarget(sdl, nullptr);
        draw();
        paintedInPart = paintedInPart || renderer->redrawnShare() < 1;
        ASSERT_EQ(pixels, expected) << "frame " << frame;
    }
    EXPECT_TRUE(paintedInPart);
    draw();
    EXPECT_EQ(renderer->redrawnShare(), 0) << "nothing changed";
    SDL_DestroyTexture(target);
}

}  // namespace gf
