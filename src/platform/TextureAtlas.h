#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Image.h"

namespace gf {

// Where one picture of the sprite library lives on the GPU.
struct AtlasSprite {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};  // the picture inside its texture
    float pivotX = 0, pivotY = 0;
    // The same page mirrored left to right, or null: the picture then sits at mirroredX, same rows.
    SDL_Texture* mirrored = nullptr;
    int mirroredX = 0;
};

// Every picture of the sprite library packed into as few textures as the renderer allows, so that
// drawing the scene switches textures rarely. Pictures are 1 pixel apart: scaled copies never bleed.
// Pages hold TextureAtlas::pixelFormat. On SDL's software renderer every see-through page also has a
// mirrored twin: that renderer flips through scratch pictures made for each copy, many times the cost
// of a plain one, and the twins cost little at art resolution.
class TextureAtlas {
  public:
    // Its colour masks match the usual window formats, so SDL's software blitters take their fast paths.
    static constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ARGB8888;

    TextureAtlas() = default;
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas() { clear(); }

    // Replaces what the atlas held. False when a page could not be made; the pictures packed up to
    // then stay usable. A missing mirrored twin is only logged: its pictures are flipped by SDL.
    bool build(SDL_Renderer* renderer, const std::map<std::string, Image>& images);
    void clear();

    const AtlasSprite* find(const std::string& name) const;
    std::size_t pageCount() const { return _pages.size(); }
    // Changes whenever the pictures are replaced: what was made from the old ones is stale.
    unsigned generation() const { return _generation; }

  private:
    std::vector<SDL_Texture*> _pages;
    std::vector<SDL_Texture*> _mirroredPages;
    unsigned _generation = 0;
    std::unordered_map<std::string, AtlasSprite> _sprites;
};

}  // namespace gf
