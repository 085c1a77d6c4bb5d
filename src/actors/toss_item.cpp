// A gift's flight.
#include "actors/toss_item.h"

#include "actors/fake_movement.h"
#include "actors/human.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/sounds.h"
#include "toolkit/vectors.h"

namespace {

constexpr float kSpeed = 6;
// A throw over 5 units rises 2 at its middle and, at speed 6, takes about 0.83 seconds.
constexpr float kArcPerDistance = 0.4f;

}  // namespace

void TossItem::OnCreate() {
  Comp::OnCreate();
  Object().name = "tossItem";
  Object().Add<FakeMovement>();
}

void TossItem::OnFrame() {
  t += td * Time::Delta();
  if (t > 1) {
    // Held at the end, where the sine is practically zero, so the last move lands on the
    // destination.
    t = 1;
    PlaySound(&JxAudio::equip1);
    // The receiver may be missing; the gift then just ends its flight.
    if (target) target->Spasm();
    G::SafeDestroy(Object());
  }
  MoveTo(ClampedLerp(p0, dest, t) + Vec3(0, std::sin(kPi * t) * amp, 0));
}

void TossItem::OnDestroyNow() {
  if (!beingDestroyed) ++ndestroyed;
  Comp::OnDestroyNow();
}

void TossItem::FromSprite(const SpriteRenderer& other, Vec3 destination, Human* receiver) {
  SceneObject& picture = CreateSpriteAsChildObject(other.sprite);
  // World values, because the new picture does not share the parents of the old one.
  picture.angle = other.Object().WorldAngle();
  picture.scale = other.Object().WorldScale();
  rend = picture.Get<SpriteRenderer>();

  target = receiver;
  p0 = other.Object().WorldPosition();
  dest = destination;
  t = 0;
  MoveTo(p0);
  // Never zero, since the speed is divided by it when both ends coincide.
  const float distance = std::max(G::Magnitude2D(dest - p0), kTiny);
  td = kSpeed / distance;
  amp = kArcPerDistance * distance;
}
