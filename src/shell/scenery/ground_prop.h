// A splash of slime or blood on the ground.
#pragma once

#include <string>

#include "toolkit/comp.h"

class Depth;
class JxSpriteFade;

class GroundProp : public Comp {
 public:
  // The path may hold ranges, as in "things1/slime[1:3]". The position's z is not used.
  static GroundProp& Create(Vec3 position, const std::string& path, float sc);

  Ref<SceneObject> spriteObj;
  Ref<Depth> depth;
  Ref<JxSpriteFade> fade;

  void OnCreate() override;

  // Fades out after `delay` seconds, and goes. Every splash fades at one pace, whatever `duration` says.
  void Fade(float delay, float duration = 1);
};
