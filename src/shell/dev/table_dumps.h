// Tools that read assets and print them to the log as source for the game's tables.
#pragma once

#include <string>

#include "toolkit/jx_anim.h"

// Samples the bone "blue" in each animation of its object's skeleton, as keyframe sets for JxAnim, and then goes.
class JxAnimDump : public Comp {
 public:
  static constexpr int fps = JxAnim::kFramesPerSecond;
  static constexpr float fixed_dt = 1.0f / fps;

  void OnFirstFrame() override;
};

// Reads each child of its object as a weapon picture: the sprite of its child "base", and the anchors beside that.
// It prints the rows of `G::gunDatas` once, when it finds `JxDebug::dumpGunData` on.
class DumpGuns : public Comp {
 public:
  // As the table writes an anchor, which has no depth.
  static std::string FromVector3(Vec3 v);

  void OnFrame() override;

 private:
  bool dumped_ = false;
};
