// Resizing something that may be in the middle of a wobble.
#pragma once

#include "toolkit/jx_anim.h"

// A running keyframe set would otherwise end on the size that it started from.
inline void SetRestingScale(SceneObject& object, Vec3 scale) {
  object.scale = scale;
  for (JxAnim* anim : object.GetAll<JxAnim>()) anim->scale0 = scale;
}
