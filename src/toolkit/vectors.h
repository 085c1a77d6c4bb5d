// Directions, turns and containment in the plane. Angles are radians.
#pragma once

#include "engine/core/math.h"

class BoxCollider;
class Image;
class Text;

namespace G {

// As on a compass: 0 is up, and the angle turns clockwise.
inline Vec3 Direction(float ang, float mag) { return {mag * std::sin(ang), mag * std::cos(ang), 0}; }

// 0 is to the right, and the angle turns anticlockwise.
inline Vec3 Dir(float ang) { return {std::cos(ang), std::sin(ang), 0}; }

// Anticlockwise. z stays.
inline Vec3 Rotate2D(Vec3 v, float rad) { return {Rotated(Vec2(v), rad), v.z}; }
inline Vec3 RotatedDir(Vec3 dir, float ang) { return Rotate2D(dir, ang); }

inline Vec3 DiffNoZ(Vec3 a, Vec3 b, bool normalized) {
  const Vec2 diff(a - b);
  return {normalized ? Normalized(diff) : diff, 0};
}

inline float Magnitude2D(Vec3 vec) { return glm::length(Vec2(vec)); }

inline Vec3 ToVector3(Vec2 v, float z) { return {v, z}; }
inline Vec3 SetX(Vec3 vec, float value) { return {value, vec.y, vec.z}; }
inline Vec3 SetY(Vec3 vec, float value) { return {vec.x, value, vec.z}; }
inline Vec3 SetZ(Vec3 vec, float value) { return {vec.x, vec.y, value}; }

// Edges count as inside. Scale and angle play no part.
bool PointInside(const Image& rect, Vec2 pos);
bool PointInside(const Text& rect, Vec2 pos);
bool PointInside(const BoxCollider& box, Vec2 box0, Vec2 pos);  // as if the box's object stood at box0

}  // namespace G
