#pragma once
// Small vector, colour, quaternion and matrix types for the 2D world (with a z for depth).
#include <cmath>

namespace stage {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * t;
}
inline float dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Rotations compose like the scenes expect: z first, then x, then y (Euler degrees).
struct Quat {
  float w = 1, x = 0, y = 0, z = 0;
  static Quat from_euler(const Vec3& degrees);
  Vec3 to_euler() const;
  Quat operator*(const Quat& o) const;
  Quat inverse() const { return {w, -x, -y, -z}; }
  Vec3 rotate(const Vec3& v) const;
};

// Column-major affine 4x4 matrix.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 trs(const Vec3& pos, const Quat& rot, const Vec3& scale);
  Mat4 operator*(const Mat4& o) const;
  Vec3 point(const Vec3& p) const;
  Vec3 vector(const Vec3& v) const;
  Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

// Keeps angles readable: (-180, 180].
float wrap_degrees(float a);

}  // namespace stage
