// The curves on their own: exact ends, and known values of the standard formulas.
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace {

using stage::Ease;

struct CurvePoint {
  Ease curve;
  float t;
  float expected;
};

TEST(Ease, KnownValuesOfTheStandardFormulas) {
  const CurvePoint points[] = {
      {Ease::Linear, 0.25f, 0.25f},          {Ease::OutExpo, 0.1f, 0.5f},  // 1 - 2^-1
      {Ease::OutExpo, 0.5f, 0.96875f},                                     // 1 - 2^-5
      {Ease::OutSine, 1.0f / 3.0f, 0.5f},                                  // sin(pi / 6)
      {Ease::OutSine, 0.5f, 0.70710678f},                                  // sin(pi / 4)
      {Ease::OutBounce, 0.5f, 0.765625f},                                  // second arch
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},                               // first landing
      {Ease::OutBack, 0.5f, 1.0876975f},                                   // overshoots past 1
      {Ease::OutElastic, 0.1f, 1.25f},   // 2^-1 * sin(0.25 * 2pi/3) + 1
      {Ease::OutElastic, 0.225f, 1.0f},  // a zero crossing of the sine
  };
  for (const auto& p : points)
    EXPECT_NEAR(stage::ease(p.curve, p.t), p.expected, 1e-5f)
        << "curve " << static_cast<int>(p.curve) << " at t " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOneAndClamps) {
  for (Ease e : {Ease::Linear, Ease::OutExpo, Ease::OutElastic, Ease::OutSine, Ease::OutBounce,
                 Ease::OutBack}) {
    EXPECT_EQ(stage::ease(e, 0.0f), 0.0f);
    EXPECT_EQ(stage::ease(e, 1.0f), 1.0f);
    EXPECT_EQ(stage::ease(e, -0.5f), 0.0f);
    EXPECT_EQ(stage::ease(e, 1.5f), 1.0f);
  }
}

}  // namespace
