// Moves an object to a target along an easing curve, then removes itself.
#pragma once

#include <functional>

#include "toolkit/comp.h"
#include "toolkit/easing.h"

// Only x and y move. The options outlast Set, so a tween that is used again keeps those of its last run.
class JxInterp : public Comp {
 public:
  using OnFinish = std::function<void(JxInterp&)>;

  Easing::Func easing = Easing::Linear;
  float t = 0;
  float dt = 0;  // progress a second
  float delay = 0;
  bool destroyAfter = false;  // the whole object goes at the end
  OnFinish onfinish;          // called while the tween is still on its object

  Vec3 pos0;
  Vec3 pos1;
  Vec3 pathPos;
  Ref<SceneObject> movingObj;  // while it exists, `pos1` counts from it
  float rot0 = 0;
  float rot1 = 0;

  bool scale = false;
  float scale0x = 1;
  float scale0y = 1;
  float scale1x = 1;
  float scale1y = 1;

  // An offset that is greatest half-way.
  bool tangent = false;
  float tangent_x = 0;
  float tangent_y = 0;
  float projectile_y = 0;

  // The start drifts away while the object is pulled to the target.
  bool explode = false;
  Vec3 explodeVel;
  Vec3 explodePos;

  // Starts from where the object stands, and takes the first step at once. With no duration it arrives in one step.
  void Set(Vec3 pos, float dur, Easing::Func ease, bool destroyAfterInterp = false, float startDelay = 0);

  // Starts a tween that goes nowhere yet, for a caller who then sets the targets.
  void Reset(float dur, Easing::Func ease, bool destroyAfterInterp = false);

  // Options, to be given after Set.
  void Bend(float k);
  void ProjectileY(float k);
  void ExplodeUp(float magnitude);
  void Explode(float magnitude);
  void SetPos1ToObject(SceneObject* obj) { movingObj = obj; }
  void SetScale1Rel(float sc);
  void SetScale1Abs(float sc);

  // Ends it now, or as soon as its delay is over.
  void ForceFinish();

  Vec3 Diff() const { return pos1 - pos0; }

  void OnFrame() override;

 private:
  void Place();
  void Finish();
};
