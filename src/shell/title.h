// The title screen.
#pragma once

#include <vector>

#include "toolkit/comp.h"

class Title : public Comp {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;
  const MethodTable& Methods() const override;

  // Sends the lettering away and loads the game.
  void GoAway();

 private:
  // A piece of lettering, and the place off screen from which it comes and to which it returns.
  struct Piece {
    Ref<SceneObject> object;
    Vec3 pos0;
    float leaveDelay = 0;
  };

  void FlyIn(std::string_view child, Vec3 from, Vec2 to, float duration, float delay, float leaveDelay);
  void PlayAudio();
  void Smoke();
  void Die();

  std::vector<Piece> pieces_;
  float nextCanTap = 0;
  bool goingaway = false;
};
