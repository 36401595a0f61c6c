#pragma once

#include <cstdint>
#include <random>

namespace gf {

// One stream of uniform random numbers. Each world keeps its two; the static faces below draw from the
// calling thread's.
class RandomStream {
  public:
    explicit RandomStream(std::uint32_t seed) : _engine(seed) {}
    void seed(std::uint32_t seed) { _engine.seed(seed); }
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, max), the upper end excluded; min when the range is empty.
    int Range(int min, int max);
    // Uniform in [0, 1], both ends included.
    float value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937 _engine;
};

namespace detail {
RandomStream& gameStream();
RandomStream& presentationStream();

// The static face of one stream.
template <RandomStream& (*stream)()>
class RandomOf {
  public:
    static float Range(float min, float max) { return stream().Range(min, max); }
    static int Range(int min, int max) { return stream().Range(min, max); }
    static float value() { return stream().value(); }
};
}  // namespace detail

// The random generator of the game's rules: dig times, swipe timing, draws. Tests and headless runs
// seed it for repeatable results.
class Random : public detail::RandomOf<detail::gameStream> {
  public:
    static constexpr std::uint32_t defaultSeed = 12345u;
    // Any fixed, different offset: the two streams must not mirror each other.
    static constexpr std::uint32_t presentationOffset = 0x9E3779B9u;

    // Seeds this stream and the presentation one, so a seed repeats the whole run.
    static void seed(std::uint32_t seed);
};

// The random generator of looks and sounds (which hammer blow is heard, how an ingot looks, how high a
// dwarf hops). Kept apart so that what is drawn or heard, or skipped, never moves what the game
// computes.
using PresentationRandom = detail::RandomOf<detail::presentationStream>;

}  // namespace gf
