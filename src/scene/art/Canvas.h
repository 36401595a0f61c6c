#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Image.h"

namespace gf {

// Which palette colour each character of a hand-drawn picture stands for. Characters it does not
// know (the '.' of empty space, say) leave the canvas untouched.
class Legend {
  public:
    Legend(std::initializer_list<std::pair<char, std::uint32_t>> entries);

    // A copy with some characters recoloured: how one drawing serves many costumes.
    Legend with(std::initializer_list<std::pair<char, std::uint32_t>> entries) const;

    bool knows(char c) const { return _known[index(c)]; }
    std::uint32_t colour(char c) const { return _colours[index(c)]; }

  private:
    static std::size_t index(char c) { return static_cast<unsigned char>(c) & 0x7Fu; }

    std::array<std::uint32_t, 128> _colours{};
    std::array<bool, 128> _known{};
};

// A picture being painted. Drawing outside the edges is clipped, so shapes can hang over the border.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    void set(int x, int y, std::uint32_t colour);
    std::uint32_t get(int x, int y) const;
    bool filled(int x, int y) const { return get(x, y) != 0; }

    void fill(int x, int y, int w, int h, std::uint32_t colour);
    void border(int x, int y, int w, int h, std::uint32_t colour);
    void line(int x0, int y0, int x1, int y1, std::uint32_t colour);
    void ellipse(float cx, float cy, float rx, float ry, std::uint32_t colour);
    // A ball lit from the upper left: light, mid and dark tones by how much each pixel faces the light.
    void ball(float cx, float cy, float rx, float ry, std::uint32_t dark, std::uint32_t mid,
              std::uint32_t light);

    // Paints rows of characters with their top-left corner at (x, y).
    void draw(int x, int y, std::span<const std::string_view> rows, const Legend& legend);

    // Copies the painted pixels of another canvas over this one.
    void paste(const Canvas& other, int x, int y);

    // Rings every painted area with the colour, so a sprite reads against any background.
    void outline(std::uint32_t colour);

    Image image(float pivotX, float pivotY) const;

  private:
    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};

// Registers the canvas as a sprite under the name.
void publish(const std::string& name, const Canvas& canvas, float pivotX, float pivotY);

// A fixed pseudo-random value for a pixel: texture that is the same on every run and every machine.
constexpr std::uint32_t scatter(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

}  // namespace gf
