#pragma once

#include <vector>

namespace gf {

// One point of a curve; the tangents are slopes (value per unit of time) into and out of the point.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A float-to-float curve through keyframes, for timings drawn as shapes rather than formulas. Between
// two keys it follows a cubic Hermite segment shaped by their tangents, or a straight line; before the
// first key and after the last it holds their values.
class AnimationCurve {
  public:
    enum class Interpolation { Hermite, Linear };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation = Interpolation::Hermite);

    // Rises from (0, 0) to (1, 1), fast at first and settling flat at the end.
    static AnimationCurve easeOut();

    // An empty curve is 0 everywhere.
    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> _keys;  // ordered by time
    Interpolation _interpolation = Interpolation::Hermite;
};

}  // namespace gf
