// Lays a splash on the ground, and fades it away.
#include "shell/scenery/ground_prop.h"

#include "actors/fake_movement.h"
#include "toolkit/depth.h"
#include "toolkit/jx_anim.h"
#include "toolkit/lifetime.h"
#include "toolkit/motion_effects.h"
#include "toolkit/text_markers.h"

namespace {

// Behind every actor, in a thin slice of its own.
constexpr float kGroundDepth = 15;
constexpr float kGroundDepthRange = 0.5f;

constexpr float kFadeTime = 0.7f;

}  // namespace

GroundProp& GroundProp::Create(Vec3 position, const std::string& path, float sc) {
  SceneObject& object = SceneObject::Create("groundprop " + path);
  auto& prop = object.Add<GroundProp>();
  prop.spriteObj = &prop.CreateSpriteAsChildObject(G::Path(path));
  // The caller's z gives way to the ground depth, which also serves as the base for the Depth
  // component.
  object.position = {position.x, position.y, kGroundDepth};
  prop.depth = &object.Add<Depth>();
  prop.depth->baseDepthZ = kGroundDepth;
  prop.depth->add = kGroundDepthRange;
  // The scale must be set before the animation starts, because a wobble ends on the size that it
  // started from.
  object.scale = {sc, sc, 1};
  JxAnim::Apply(object, JxAnim::JellyAppear);
  return prop;
}

void GroundProp::OnCreate() {
  Comp::OnCreate();
  Object().Add<FakeMovement>();
}

// The fade works on the child sprite, while the destruction takes the whole object. Both count
// from this call, so a delay of 2 starts the fade at 2 seconds and removes the splash at 2.7.
void GroundProp::Fade(float delay, float /*duration*/) {
  fade = &G::SingleComponent<JxSpriteFade>(*spriteObj);
  fade->delay = delay;
  fade->dur = kFadeTime;
  fade->easing = Easing::QuadraticIn;
  Object().Add<JxDestroy>().duration = delay + kFadeTime;
}
