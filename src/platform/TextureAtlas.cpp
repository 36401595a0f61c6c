#include "platform/TextureAtlas.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Log.h"

namespace gf {

namespace {

constexpr int largestPage = 2048;
constexpr int gap = 1;

struct Placement {
    const std::string* name;
    const Image* image;
    int page = 0, x = 0, y = 0;
};

struct PageSize {
    int width = 0, height = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

bool opaque(const Image& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(),
                       [](std::uint32_t pixel) { return (pixel & 0xFFu) == 0xFFu; });
}

int pageLimit(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    int limit = largestPage;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0) limit = std::min(limit, info.max_texture_width);
        if (info.max_texture_height > 0) limit = std::min(limit, info.max_texture_height);
    }
    return limit;
}

// Shelves of pictures, in the group's order, in rows at most `rowWidth` wide. Returns the sizes of the
// pages used, numbered from `firstPage`, all drawn with one blend mode.
std::vector<PageSize> shelve(std::vector<Placement>& group, int rowWidth, int limit, SDL_BlendMode blend,
                             int firstPage) {
    std::vector<PageSize> pages(1, {.blend = blend});
    int x = 0, y = 0, shelf = 0;
    for (Placement& p : group) {
        int w = p.image->width + gap, h = p.image->height + gap;
        if (x + w > rowWidth) {
            y += shelf;
            x = shelf = 0;
        }
        if (y + h > limit) {
            pages.push_back({.blend = blend});
            x = y = shelf = 0;
        }
        p.page = firstPage + static_cast<int>(pages.size()) - 1;
        p.x = x;
        p.y = y;
        x += w;
        shelf = std::max(shelf, h);
        pages.back().width = std::max(pages.back().width, x);
        pages.back().height = std::max(pages.back().height, y + h);
    }
    return pages;
}

// Tallest first, so that a shelf wastes little above its shorter pictures: simple, and tight enough for
// sprites of similar heights. The rows are as wide as gives the fewest pages of the least area, since
// every pixel of a page is memory touched before the first frame. The group gets pages of its own,
// added after `pages`.
void pack(std::vector<Placement>& group, int limit, SDL_BlendMode blend, std::vector<PageSize>& pages) {
    if (group.empty()) return;
    std::stable_sort(group.begin(), group.end(), [](const Placement& a, const Placement& b) {
        return a.image->height != b.image->height ? a.image->height > b.image->height
                                                  : a.image->width > b.image->width;
    });
    int widest = 0;
    for (const Placement& p : group) widest = std::max(widest, p.image->width + gap);
    const int firstPage = static_cast<int>(pages.size());
    std::pair<std::size_t, long long> best{SIZE_MAX, 0};
    int bestWidth = limit;
    for (int width = widest;; width = std::min(limit, width + width / 8 + 1)) {
        std::vector<PageSize> tried = shelve(group, width, limit, blend, firstPage);
        long long area = 0;
        for (const PageSize& page : tried) area += static_cast<long long>(page.width) * page.height;
        if (std::pair{tried.size(), area} < best) {
            best = {tried.size(), area};
            bestWidth = width;
        }
        if (width >= limit) break;
    }
    std::vector<PageSize> chosen = shelve(group, bestWidth, limit, blend, firstPage);
    pages.insert(pages.end(), chosen.begin(), chosen.end());
}

bool softwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::string_view(info.name) == "software";
}

SDL_Texture* makePage(SDL_Renderer* renderer, const PageSize& size, const std::uint32_t* pixels,
                      bool warnOnly) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, TextureAtlas::pixelFormat, SDL_TEXTUREACCESS_STATIC,
                                             size.width, size.height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, pixels,
                                      size.width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        std::string why = std::string("[TextureAtlas] Could not make a sprite texture: ") + SDL_GetError();
        warnOnly ? Log::warning(why) : Log::error(why);
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, size.blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

// Image pixels are 0xRRGGBBAA words; the pages hold 0xAARRGGBB.
static_assert(TextureAtlas::pixelFormat == SDL_PIXELFORMAT_ARGB8888);
void paint(const Placement& p, int pitch, std::uint32_t* page) {
    for (int row = 0; row < p.image->height; ++row) {
        const std::uint32_t* from =
            p.image->pixels.data() + static_cast<std::ptrdiff_t>(row) * p.image->width;
        std::transform(from, from + p.image->width,
                       page + static_cast<std::ptrdiff_t>(p.y + row) * pitch + p.x,
                       [](std::uint32_t pixel) { return std::rotr(pixel, 8); });
    }
}

void mirrorRows(const PageSize& size, std::uint32_t* pixels) {
    for (int row = 0; row < size.height; ++row) {
        std::uint32_t* line = pixels + static_cast<std::ptrdiff_t>(row) * size.width;
        std::reverse(line, line + size.width);
    }
}

}  // namespace

bool TextureAtlas::build(SDL_Renderer* renderer, const std::map<std::string, Image>& images) {
    clear();
    int limit = pageLimit(renderer);
    // Opaque pictures (backgrounds mostly) go on pages drawn without blending: the software renderer
    // blends a scaled copy pixel by pixel at many times the cost of a plain one.
    std::vector<Placement> placements, seeThrough;
    for (const auto& [name, image] : images) {
        if (image.width <= 0 || image.height <= 0) continue;
        if (image.width + gap > limit || image.height + gap > limit) {
            Log::warning("[TextureAtlas] Sprite too large for a texture: " + name);
            continue;
        }
        (opaque(image) ? placements : seeThrough).push_back({&name, &image});
    }
    std::vector<PageSize> sizes;
    pack(placements, limit, SDL_BLENDMODE_NONE, sizes);
    pack(seeThrough, limit, SDL_BLENDMODE_BLEND, sizes);
    if (sizes.empty()) return true;
    placements.insert(placements.end(), seeThrough.begin(), seeThrough.end());

    // One picture of the largest page's size is painted for each page in turn: at start-up every fresh
    // megabyte touched costs about a millisecond before the first frame.
    std::size_t largestArea = 0;
    for (const PageSize& size : sizes)
        largestArea = std::max(largestArea, static_cast<std::size_t>(size.width) * size.height);
    std::vector<std::uint32_t> pixels(largestArea);

    // GPU renderers flip for free. Opaque pages hold backdrops, which are not mirrored.
    bool mirroring = softwareRenderer(renderer);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PageSize& size = sizes[i];
        std::fill_n(pixels.begin(), static_cast<std::size_t>(size.width) * size.height, 0u);
        for (const Placement& p : placements)
            if (p.page == static_cast<int>(i)) paint(p, size.width, pixels.data());
        SDL_Texture* texture = makePage(renderer, size, pixels.data(), false);
        if (!texture) return false;
        _pages.push_back(texture);
        SDL_Texture* mirrored = nullptr;
        if (mirroring && size.blend != SDL_BLENDMODE_NONE) {
            mirrorRows(size, pixels.data());
            mirrored = makePage(renderer, size, pixels.data(), true);
        }
        if (mirrored) _mirroredPages.push_back(mirrored);
        for (const Placement& p : placements)
            if (p.page == static_cast<int>(i))
                _sprites[*p.name] = {texture,         {p.x, p.y, p.image->width, p.image->height},
                                     p.image->pivotX, p.image->pivotY,
                                     mirrored,        size.width - p.x - p.image->width};
    }
    return true;
}

void TextureAtlas::clear() {
    for (SDL_Texture* texture : _pages) SDL_DestroyTexture(texture);
    for (SDL_Texture* texture : _mirroredPages) SDL_DestroyTexture(texture);
    _pages.clear();
    _mirroredPages.clear();
    ++_generation;
    _sprites.clear();
}

const AtlasSprite* TextureAtlas::find(const std::string& name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : &it->second;
}

}  // namespace gf
