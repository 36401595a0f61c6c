#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace gf {

class GameObject;
struct Template;

// A short-lived amount that flies from one point to another when gold moves, then removes its object.
// Meant for one flight: its clock is never reset.
class FloatingText : public Component {
  public:
    float speed = 1.0f;  // flight time in seconds: larger is slower
    // Fraction of the way covered against the elapsed fraction of the flight.
    AnimationCurve curve = AnimationCurve::easeOut();

    // Makes a text from the template as a child of `from`, flying from it to `to` with the value, or
    // adds the value to a text of `from` still at the start of its flight: amounts that leave one place
    // moments apart read as one, not as a pile of overlapping figures.
    static void Launch(const Template& textPrefab, GameObject& from, const GameObject& to, int value);
    // The part of the flight during which a text takes in more of the same kind.
    static constexpr float joinFraction = 0.3f;

    // World positions; gains show a plus sign.
    void Set(Vec3 start, Vec3 end, int value);
    // The longest text Set can show, for the label's character limit.
    static int longestText();
    void Update(float dt) override;
    // Adds a gain to a gain, or a loss to a loss, while the text is still near its start.
    bool Join(int value);

  private:
    Vec3 _start;
    Vec3 _end;
    float _time = 0;
    int _value = 0;
};

}  // namespace gf
