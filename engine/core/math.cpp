/*
 * Builds rotations from Euler degrees, turns them back, and combines position, rotation and scale
 * into matrices. Quaternion and matrix products both apply the right operand first, so a parent's
 * transform goes on the left of its child's. Rotating and building matrices expect unit
 * quaternions, and nothing here normalises them.
 */
#include "engine/core/math.h"

namespace stage {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
// The axis must have length 1. Half the angle goes in because rotate multiplies by the quaternion
// on both sides.
Quat axis_angle(float ax, float ay, float az, float degrees) {
  float h = degrees * kDeg * 0.5f;
  float s = std::sin(h);
  return {std::cos(h), ax * s, ay * s, az * s};
}
}  // namespace

Quat Quat::from_euler(const Vec3& d) {
  // Most objects are not turned: the product below is then exactly the identity (zeros of
  // either sign included), so its sines and products are skipped.
  if (d.x == 0 && d.y == 0 && d.z == 0) return {};
  return axis_angle(0, 1, 0, d.y) * axis_angle(1, 0, 0, d.x) * axis_angle(0, 0, 1, d.z);
}

Vec3 Quat::to_euler() const {
  // Inverse of from_euler (Y * X * Z order).
  float sx = 2.0f * (w * x - y * z);
  // Rounding can push sx just past 1 or -1, where asin would give NaN.
  sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
  float ex = std::asin(sx);
  float ey, ez;
  if (std::fabs(sx) < 0.9999f) {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // Near x = 90 or -90 degrees, y and z turn about the same axis, so only their combined turn is
    // known: y takes all of it and z is 0.
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  }
  return {ex / kDeg, ey / kDeg, ez / kDeg};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Vec3 Quat::rotate(const Vec3& v) const {
  Quat p{0, v.x, v.y, v.z};
  Quat r = (*this) * p * inverse();
  return {r.x, r.y, r.z};
}

Mat4 Mat4::trs(const Vec3& pos, const Quat& q, const Vec3& s) {
  Mat4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // Each rotation column is multiplied by the scale of its axis, so scaling happens before
  // turning. Elements not set here keep the identity's values.
  r.m[0] = (1 - 2 * (yy + zz)) * s.x;
  r.m[1] = (2 * (xy + wz)) * s.x;
  r.m[2] = (2 * (xz - wy)) * s.x;
  r.m[4] = (2 * (xy - wz)) * s.y;
  r.m[5] = (1 - 2 * (xx + zz)) * s.y;
  r.m[6] = (2 * (yz + wx)) * s.y;
  r.m[8] = (2 * (xz + wy)) * s.z;
  r.m[9] = (2 * (yz - wx)) * s.z;
  r.m[10] = (1 - 2 * (xx + yy)) * s.z;
  r.m[12] = pos.x;
  r.m[13] = pos.y;
  r.m[14] = pos.z;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = v;
    }
  return r;
}

Vec3 Mat4::point(const Vec3& p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, so an offset or direction is turned and scaled but not moved.
Vec3 Mat4::vector(const Vec3& v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

float wrap_degrees(float a) {
  // fmod keeps the sign, so either correction may be needed: 270 becomes -90, -190 becomes 170,
  // and -180 becomes 180.
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

}  // namespace stage
