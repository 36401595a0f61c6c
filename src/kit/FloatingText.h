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

    // Makes a text from the template as a child of `from`, flying from it to `to` with the value.
    static void Launch(const Template& textPrefab, GameObject& from, const GameObject& to, int value);

    // World positions; gains show a plus sign.
    void Set(Vec3 start, Vec3 end, int value);
    // The longest text Set can show, for the label's character limit.
    static int longestText();
    void Update(float dt) override;

  private:
    Vec3 _start;
    Vec3 _end;
    float _time = 0;
};

}  // namespace gf
