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
    // The same page enlarged TextureAtlas::prescale times, or null: the picture is at rect times that.
    SDL_Texture* prescaled = nullptr;
};

// Every picture of the sprite library packed into as few textures as the renderer allows, so that
// drawing the scene switches textures rarely. Pictures are 1 pixel apart: scaled copies never bleed.
// On SDL's software renderer every page also has a pre-scaled twin, so that art drawn at the default
// camera size is copied without scaling: there a scaled blended copy costs about ten times a plain one.
class TextureAtlas {
  public:
    // The default camera shows 64 logical pixels per world unit of 16 art pixels.
    static constexpr int prescale = 4;

    TextureAtlas() = default;
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas() { clear(); }

    // Replaces what the atlas held. False when a page could not be made; the pictures packed up to
    // then stay usable. A missing pre-scaled twin is only logged: its pictures are drawn scaled.
    bool build(SDL_Renderer* renderer, const std::map<std::string, Image>& images);
    void clear();

    const AtlasSprite* find(const std::string& name) const;
    std::size_t pageCount() const { return _pages.size(); }

  private:
    std::vector<SDL_Texture*> _pages;
    std::vector<SDL_Texture*> _prescaledPages;
    std::unordered_map<std::string, AtlasSprite> _sprites;
};

}  // namespace gf
