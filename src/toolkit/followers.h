// Components that hold an object to another one, or to a fixed place, after everything else has moved.
#pragma once

#include "toolkit/comp.h"

// Keeps `obj` active exactly while `src` is. It sits on the scene controller's object, which never sleeps.
class JxCopyActive : public Comp {
 public:
  // Null when either object is missing, or the scene has no controller.
  static JxCopyActive* Create(SceneObject* obj, SceneObject* src);

  Ref<SceneObject> obj;
  Ref<SceneObject> src;
  bool master = true;  // while false, `obj` stays inactive

  void OnLateFrame() override;
};

// Stands at its target's world position plus an offset, and destroys its object when the target is gone.
class JxFollowObject : public Comp {
 public:
  Ref<SceneObject> target;
  Vec3 offset;
  float xmul = 1;
  float ymul = 1;

  bool lockx = false;
  bool locky = false;
  bool lockz = false;
  float locked_x = 0;
  float locked_y = 0;
  float locked_z = 0;

  bool scaling = false;
  Vec3 relscaling;

  // From now on the two scales keep their ratio.
  void EnableScaling();

  // May be called directly, to take up the position at once.
  void OnLateFrame() override;
};

// Pins the local position and scale.
class Trans : public Comp {
 public:
  Vec3 pos0;
  Vec3 scale0{1, 1, 1};

  void Load(Fields& fields) override;  // "pos0", and "scale0" as one number or [x, y]
  void OnLateFrame() override;
};
