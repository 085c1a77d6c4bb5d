// Steps through a frame set, without blending.
#include "toolkit/jx_anim.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

// Sixtieths add up to a hair less than a whole frame now and then, which would show one frame twice.
constexpr float kRoundingSlack = 1e-3f;

}  // namespace

JxAnim& JxAnim::Apply(SceneObject& obj, std::string_view setName, float timeSpeed) {
  const auto set = sets.find(setName);
  if (set == sets.end()) throw std::invalid_argument(fmt::format("no frame set \"{}\"", setName));
  return Apply(obj, set->second, timeSpeed);
}

JxAnim& JxAnim::Apply(SceneObject& obj, Frames frames, float timeSpeed) {
  auto& anim = G::SingleComponent<JxAnim>(obj);
  if (anim.frames.empty()) {
    anim.scale0 = obj.scale;
    anim.rot0 = obj.WorldAngle();
  }
  anim.Play(frames, timeSpeed);
  anim.OnFrame();
  return anim;
}

void JxAnim::Play(Frames newFrames, float newTimeSpeed) {
  frames = newFrames;
  timeSpeed = newTimeSpeed;
  time = 0;
  frameIndex = 0;
}

void JxAnim::Restart() {
  time = 0;
  OnFrame();
}

void JxAnim::OnFrame() {
  if (shouldDestroy || frames.empty()) {
    G::SafeDestroy(this);
    return;
  }
  const int due = static_cast<int>(time * kFramesPerSecond + kRoundingSlack);
  const int last = static_cast<int>(frames.size()) - 1;
  shouldDestroy = due > last;
  frameIndex = std::clamp(due, 0, last);
  time += Time::Delta() * timeSpeed;

  const Frame& frame = frames[frameIndex];
  Object().SetWorldAngle(rot0 + frame.r);
  Object().scale = scale0 * Vec3(frame.scale, 1);
}
