#include "engine/AnimationCurve.h"

#include <algorithm>

namespace gf {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation)
    : _keys(std::move(keys)), _interpolation(interpolation) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::easeOut() {
    // Slope 2 out of the start and 0 into the end make the segment exactly 1 - (1 - t)^2.
    return AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written so that a NaN time lands on the first key instead of in a segment.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    if (_interpolation == Interpolation::Linear) return a.value + (b.value - a.value) * s;

    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace gf
