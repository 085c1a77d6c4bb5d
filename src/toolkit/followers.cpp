// The late steps that tie one object to another.
#include "toolkit/followers.h"

#include "engine/scene/fields.h"
#include "toolkit/upcalls.h"

namespace {

// A target without size gives nothing to be in proportion to.
float Ratio(float own, float target) { return std::abs(target) > kTiny ? own / target : own; }

}  // namespace

JxCopyActive* JxCopyActive::Create(SceneObject* obj, SceneObject* src) {
  SceneObject* host = G::ControllerObject();
  // Everything is checked before the component is added, so a failed call leaves nothing behind on
  // the controller.
  if (!obj || !src || !host) return nullptr;
  auto& link = host->Add<JxCopyActive>();
  link.obj = obj;
  link.src = src;
  return &link;
}

void JxCopyActive::OnLateFrame() {
  if (obj && src) {
    // Asks about the whole hierarchy, so hiding a parent of `src` hides `obj` as well.
    obj->SetActive(master && src->ActiveInHierarchy());
  } else {
    G::SafeDestroy(this);
  }
}

void JxFollowObject::EnableScaling() {
  scaling = true;
  // `target` must be set by now. An own scale of 0.6 against a target's 2 gives 0.3, and when the
  // target grows to 3 the object follows to 0.9.
  relscaling = {Ratio(Object().scale.x, target->scale.x), Ratio(Object().scale.y, target->scale.y), 1};
}

void JxFollowObject::OnLateFrame() {
  if (!target) {
    G::SafeDestroyObject(this);
    return;
  }
  // The factors apply before the offset: a target at x = 10 with `xmul` 0.5 and an offset of 2
  // gives 7.
  const Vec3 free = target->WorldPosition() * Vec3(xmul, ymul, 1) + offset;
  Object().position = {lockx ? locked_x : free.x, locky ? locked_y : free.y, lockz ? locked_z : free.z};
  if (scaling) Object().scale = {Vec2(relscaling * target->scale), 1};
}

void Trans::Load(Fields& fields) {
  Vec2 flatScale(scale0);
  fields.Read("pos0", pos0);
  fields.Read("scale0", flatScale);
  scale0 = {flatScale, 1};
}

void Trans::OnLateFrame() {
  // Written anew on each late frame, which undoes whatever moved the object earlier in the frame.
  Object().position = pos0;
  Object().scale = scale0;
}
