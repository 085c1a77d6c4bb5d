// Vectors, angles and the flat transform that places things in the world.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

// Both start at zero, and dropping z takes an explicit Vec2(v).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;

// Lengths and scales below this count as none.
inline constexpr float kTiny = 1e-5f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

// Blends from a to b, and never past either.
template <class T>
constexpr T ClampedLerp(const T& a, const T& b, float t) {
  return t >= 1 ? b : a + (b - a) * std::max(t, 0.0f);
}

// The unit vector along v, or zero where v has no direction.
template <class Vector>
Vector Normalized(const Vector& v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : Vector(0);
}

template <class Vector>
float LengthSquared(const Vector& v) {
  return glm::dot(v, v);
}

// Turns v anticlockwise.
inline Vec2 Rotated(Vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// In degrees, anticlockwise from the right.
inline float HeadingOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
};

// A frame in the plane, with a depth axis that only shifts and stretches.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  float zScale = 1;
  Vec3 origin;

  static Affine From(Vec3 position, float degrees, Vec3 scale) {
    const Vec2 along = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, Radians(degrees));
    return {along * scale.x, Vec2(-along.y, along.x) * scale.y, scale.z, position};
  }

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return Vec2(origin) + Direction(p); }
  Vec3 Point(Vec3 p) const { return {Point(Vec2(p)), origin.z + zScale * p.z}; }

  // Undoes Point. A frame scaled to nothing has no inverse, and gives zero on the axes that it has lost.
  Vec3 LocalPoint(Vec3 p) const {
    const Vec3 d = p - origin;
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const float z = std::abs(zScale) > kTiny ? d.z / zScale : 0;
    if (std::abs(area) < kTiny * kTiny) return {0, 0, z};
    return {(d.x * yAxis.y - d.y * yAxis.x) / area, (d.y * xAxis.x - d.x * xAxis.y) / area, z};
  }

  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), zScale * inner.zScale, Point(inner.origin)};
  }
};
