// Shakes, wobbles, pulses and fades: motions that have no target.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "toolkit/comp.h"
#include "toolkit/easing.h"

// A short shake that dies away, after which the object is back where it was.
class JxShake : public Comp {
 public:
  float age = 0;
  float maxage = 0;
  float ampx = 0;
  float ampy = 0;
  float dx = 0;  // radians a second
  float dy = 0;
  Vec3 pos0;

  // Neither restarts a shake that is running.
  void QuickHorizontal();
  void VeryQuickSmallHorizontal();

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;
};

// One squash and stretch, after which the object has its old scale.
class JxSpasm : public Comp {
 public:
  static constexpr float amp0 = 1.4f;
  static constexpr float speed0 = 5.5f;

  float t = 0;
  Vec3 scale0;
  float amp = amp0;
  float speed = speed0;

  // Slower and softer.
  void CreatureSettings();

  void Restart();
  void ForceEnd();

  void Load(Fields& fields) override;  // "amp", "speed"
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroyed() override;
};

// An endless wobble of the position. It switches itself off if it finds a JxInterp on its object when created.
class JxBobble : public Comp {
 public:
  float speed = 3;
  float amp = 0.1f;
  float xmul = 1;
  float ymul = 1;
  Vec3 pos0;

  // The phases and rates of two waves along x and two along y.
  float phi1 = 0, phi2 = 0, phi3 = 0, phi4 = 0;
  float lambda1 = 1, lambda2 = 1, lambda3 = 1, lambda4 = 1;

  // Drops the random phases.
  void Fixed() { phi1 = phi2 = phi3 = phi4 = 0; }

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;
};

// An endless rocking about the upright.
class JxBobbleAngle : public Comp {
 public:
  float t = 0;
  float speed = 4;  // radians a second
  float angle = 8;  // degrees to either side
  float rot0 = 0;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;
};

// An endless breathing about the scale that the object has on its first frame.
class JxPulse : public Comp {
 public:
  Vec3 scale0;
  float t = 0;
  float speed = 1;  // radians a second
  float amp = 2;    // 4 swings by the whole size

  void OnFirstFrame() override;
  void OnLateFrame() override;
};

// Fades the object's sprite out after a delay, and keeps it so.
class JxSpriteFade : public Comp {
 public:
  Easing::Func easing = Easing::Linear;
  float delay = 0;
  float dur = 1;
  Ref<SpriteRenderer> rend;
  Color color0;
  Color color1;
  float age = 0;
  float fadeTime = 0;

  void OnCreate() override;
  void OnFrame() override;
};
