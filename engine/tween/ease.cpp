/*
 * Turns a leg's time fraction into progress by choosing a formula for the curve. The helpers work
 * on t strictly between 0 and 1, because ease settles both ends before it calls them.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace stage {

namespace {

constexpr float kPi = 3.14159265358979323846f;

float out_expo(float t) {
  // At t = 1 this would give about 0.999; the cut-off in ease supplies the exact 1.
  return 1.0f - std::exp2(-10.0f * t);
}

float out_elastic(float t) {
  constexpr float c4 = 2.0f * kPi / 3.0f;
  return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
}

float out_bounce(float t) {
  constexpr float n1 = 7.5625f;
  constexpr float d1 = 2.75f;
  // Four parabolas that meet at 1; the later three dip to 0.75, 0.9375 and 0.984375.
  if (t < 1.0f / d1) return n1 * t * t;
  if (t < 2.0f / d1) {
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}

float out_back(float t) {
  constexpr float c1 = 1.70158f;
  constexpr float c3 = c1 + 1.0f;
  float u = t - 1.0f;
  // Passes the target, peaking at about 1.1 near t = 0.58, then settles back.
  return 1.0f + c3 * u * u * u + c1 * u * u;
}

}  // namespace

float ease(Ease curve, float t) {
  // The ends are exact whatever rounding the formulas do, so a last step lands on its target.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::OutExpo:
      return out_expo(t);
    case Ease::OutElastic:
      return out_elastic(t);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::OutBounce:
      return out_bounce(t);
    case Ease::OutBack:
      return out_back(t);
  }
  return t;
}

}  // namespace stage
