// Our vectors and shapes as Box2D's.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/collider.h"

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

class Box2dShape {
 public:
  explicit Box2dShape(const ColliderShape& shape) : isCircle_(shape.IsCircle()) {
    if (isCircle_) {
      circle_.m_p = ToBox2d(shape.center);
      circle_.m_radius = shape.radius;
    } else {
      box_.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToBox2d(shape.center), shape.radians);
    }
  }

  const b2Shape* Get() const { return isCircle_ ? static_cast<const b2Shape*>(&circle_) : &box_; }

  // `target` must be of the same kind.
  void CopyTo(b2Shape& target) const {
    if (isCircle_) {
      static_cast<b2CircleShape&>(target) = circle_;
    } else {
      static_cast<b2PolygonShape&>(target) = box_;
    }
  }

 private:
  bool isCircle_;
  b2CircleShape circle_;
  b2PolygonShape box_;
};

// For shapes that are already where they belong.
inline const b2Transform kInPlace(b2Vec2(0, 0), b2Rot(0));
