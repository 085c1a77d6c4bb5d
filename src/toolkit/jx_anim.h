// Plays a short set of keyframes on an object's scale and angle, then removes itself.
#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/comp.h"

class JxAnim : public Comp {
 public:
  // Relative to the angle and scale that the object had before.
  struct Frame {
    float r = 0;  // degrees
    Vec2 scale{1, 1};
  };
  using Frames = std::span<const Frame>;

  static constexpr int kFramesPerSecond = 60;

  static const std::vector<Frame> JellyAppear;
  static const std::vector<Frame> JellyTap;
  static const std::vector<Frame> Portal;
  static const std::vector<Frame> Reveal;
  static const std::vector<Frame> Test;
  static const std::vector<Frame> Unlock;
  static const std::vector<Frame> UnlockAnimation;
  static const std::map<std::string_view, Frames> sets;

  // Shows the first frame at once. A run that is under way starts over, about the same base.
  // Throws for a name that is not in `sets`. Frames must outlive the run.
  static JxAnim& Apply(SceneObject& obj, std::string_view setName, float timeSpeed = 1);
  static JxAnim& Apply(SceneObject& obj, Frames frames, float timeSpeed = 1);

  Frames frames;
  float time = 0;
  int frameIndex = 0;
  float timeSpeed = 1;
  Vec3 scale0{1, 1, 1};  // local
  float rot0 = 0;        // in the world
  bool shouldDestroy = false;

  // Shows nothing until the next frame.
  void Play(Frames newFrames, float newTimeSpeed = 1);

  void Restart();

  void OnFrame() override;
};
