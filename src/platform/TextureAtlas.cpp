#include "platform/TextureAtlas.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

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

// Shelves of pictures sorted tallest first: simple, and tight enough for sprites of similar heights.
// The group gets pages of its own, added after `pages`, all drawn with one blend mode.
void pack(std::vector<Placement>& group, int limit, SDL_BlendMode blend, std::vector<PageSize>& pages) {
    if (group.empty()) return;
    std::stable_sort(group.begin(), group.end(), [](const Placement& a, const Placement& b) {
        return a.image->height != b.image->height ? a.image->height > b.image->height
                                                  : a.image->width > b.image->width;
    });
    pages.push_back({.blend = blend});
    int x = 0, y = 0, shelf = 0;
    for (Placement& p : group) {
        int w = p.image->width + gap, h = p.image->height + gap;
        if (x + w > limit) {
            y += shelf;
            x = shelf = 0;
        }
        if (y + h > limit) {
            pages.push_back({.blend = blend});
            x = y = shelf = 0;
        }
        p.page = static_cast<int>(pages.size()) - 1;
        p.x = x;
        p.y = y;
        x += w;
        shelf = std::max(shelf, h);
        pages.back().width = std::max(pages.back().width, x);
        pages.back().height = std::max(pages.back().height, y + h);
    }
}

bool softwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::string_view(info.name) == "software";
}

// Image pixels are 0xRRGGBBAA words, which is what SDL calls RGBA8888.
SDL_Texture* makePage(SDL_Renderer* renderer, const PageSize& size, const std::vector<std::uint32_t>& pixels,
                      bool warnOnly) {
    const int pitch = size.width * static_cast<int>(sizeof(std::uint32_t));
    std::vector<std::uint32_t> converted(pixels.size());
    SDL_Texture* texture = SDL_CreateTexture(renderer, TextureAtlas::pixelFormat, SDL_TEXTUREACCESS_STATIC,
                                             size.width, size.height);
    if (!texture ||
        SDL_ConvertPixels(size.width, size.height, SDL_PIXELFORMAT_RGBA8888, pixels.data(), pitch,
                          TextureAtlas::pixelFormat, converted.data(), pitch) != 0 ||
        SDL_UpdateTexture(texture, nullptr, converted.data(), pitch) != 0) {
        std::string why = std::string("[TextureAtlas] Could not make a sprite texture: ") + SDL_GetError();
        warnOnly ? Log::warning(why) : Log::error(why);
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, size.blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

std::vector<std::uint32_t> mirror(const PageSize& size, const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint32_t> mirrored(pixels.size());
    for (int row = 0; row < size.height; ++row) {
        auto line = pixels.begin() + static_cast<std::ptrdiff_t>(row) * size.width;
        std::reverse_copy(line, line + size.width,
                          mirrored.begin() + static_cast<std::ptrdiff_t>(row) * size.width);
    }
    return mirrored;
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

    std::vector<std::vector<std::uint32_t>> pixels(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i)
        pixels[i].assign(static_cast<std::size_t>(sizes[i].width) * sizes[i].height, 0);
    for (const Placement& p : placements) {
        std::vector<std::uint32_t>& page = pixels[p.page];
        int pitch = sizes[p.page].width;
        for (int row = 0; row < p.image->height; ++row)
            std::copy_n(p.image->pixels.begin() + static_cast<std::ptrdiff_t>(row) * p.image->width,
                        p.image->width, page.begin() + static_cast<std::ptrdiff_t>(p.y + row) * pitch + p.x);
    }

    // GPU renderers flip for free. Opaque pages hold backdrops, which are not mirrored.
    bool mirroring = softwareRenderer(renderer);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SDL_Texture* texture = makePage(renderer, sizes[i], pixels[i], false);
        if (!texture) return false;
        _pages.push_back(texture);
        SDL_Texture* mirrored = mirroring && sizes[i].blend != SDL_BLENDMODE_NONE
                                    ? makePage(renderer, sizes[i], mirror(sizes[i], pixels[i]), true)
                                    : nullptr;
        if (mirrored) _mirroredPages.push_back(mirrored);
        for (const Placement& p : placements)
            if (p.page == static_cast<int>(i))
                _sprites[*p.name] = {texture,         {p.x, p.y, p.image->width, p.image->height},
                                     p.image->pivotX, p.image->pivotY,
                                     mirrored,        sizes[i].width - p.x - p.image->width};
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
