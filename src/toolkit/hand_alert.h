// The tutorial's hand, which waves, then points and taps.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "toolkit/comp.h"

class JxBobble;
class JxInterp;

class HandAlert : public Comp {
 public:
  static constexpr float z0 = -400;
  static inline Registry<HandAlert> all;

  // `angle` is that of the pointing hand, in degrees.
  static HandAlert& New(Vec2 pos, float angle);
  static HandAlert& New(SceneObject& followObj, Vec2 offset, float angle);  // shows, hides and ends with the object
  static HandAlert& NewFlyTo(Vec2 pos0, Vec2 pos1, float angle);

  static void DestroyAll();

  Ref<SpriteRenderer> handOpen;
  bool waving = true;
  int nwaves = 3;  // half swings
  float handT = 0;

  Ref<SpriteRenderer> handPoint;
  Ref<JxBobble> bobble;
  bool pointing = false;
  float pointAngle = 0;
  float pointTime = 0;

  bool bsinpath = false;
  bool bdragpath = false;
  bool dragpathpulse = false;  // a ring is due
  Vec2 sinpath0;
  Vec2 sinpath1;
  float patht = 0;
  float sind = 0;  // radians a second of a stroke

  void Point();

  // Sends out one ring.
  void Pulse();

  // Rhythms of rings that last for the hand's life.
  void DoTaps() { DoTap_(); }
  void DoDoubleTaps() { DoubleTap_(); }
  void DoTap() { Pulse(); }
  void DoTap_();
  void DoubleTap_();

  // Once it points, the hand glides to `dest` and back, or strokes towards it again and again.
  void SinPath(Vec2 dest);
  void DragPath(Vec2 dest, float d);

  void OnFinishInterp(JxInterp& terp);

  const MethodTable& Methods() const override;
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  SpriteRenderer& MakeHand(std::string_view asset);
  void Wave();
  void Glide();
  void Drag();
  void PlaceOnPath(float k);
};
