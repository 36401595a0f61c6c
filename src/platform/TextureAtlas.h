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
};

// Every picture of the sprite library packed into as few textures as the renderer allows, so that
// drawing the scene switches textures rarely. Pictures are 1 pixel apart: scaled copies never bleed.
class TextureAtlas {
  public:
    TextureAtlas() = default;
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas() { clear(); }

    // Replaces what the atlas held. False when a texture could not be made; the pictures packed up to
    // then stay usable.
    bool build(SDL_Renderer* renderer, const std::map<std::string, Image>& images);
    void clear();

    const AtlasSprite* find(const std::string& name) const;
    std::size_t pageCount() const { return _pages.size(); }

  private:
    std::vector<SDL_Texture*> _pages;
    std::unordered_map<std::string, AtlasSprite> _sprites;
};

}  // namespace gf
