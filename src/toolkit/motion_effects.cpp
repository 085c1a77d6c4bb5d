// Each effect notes what it is about to disturb, and works from that on every frame.
#include "toolkit/motion_effects.h"

#include "engine/scene/fields.h"
#include "toolkit/jx_interp.h"
#include "toolkit/numbers.h"
#include "toolkit/random_draws.h"

// The effects save the object's position, scale or colour and work out each frame's value from
// that base, so the offsets do not pile up; the rocking swings about angle 0 and keeps the old
// angle only to restore it. Whatever else sets the same property meanwhile is overwritten. Shake,
// spasm, bobble and rocking put the saved value back in OnDestroyed, which also covers a removal
// before their end.
void JxShake::QuickHorizontal() {
  dx = 60;
  maxage = 0.4f;
  ampx = 0.18f;
}

void JxShake::VeryQuickSmallHorizontal() {
  dx = 80;
  maxage = 0.2f;
  ampx = 0.1f;
}

void JxShake::OnCreate() { pos0 = Object().position; }

void JxShake::OnFrame() {
  age += Time::Delta();
  if (age >= maxage) {
    Object().position = pos0;
    G::SafeDestroy(this);
    return;
  }
  // Falls evenly from 1 to 0: at age 0.1 of 0.4 it is 0.75. A maxage of 0 never reaches this
  // division, because the test above has ended the shake.
  const float strength = 1 - age / maxage;
  Object().position = pos0 + Vec3(std::sin(age * dx) * ampx, std::cos(age * dy) * ampy, 0) * strength;
}

void JxShake::OnDestroyed() {
  Comp::OnDestroyed();
  Object().position = pos0;
}

void JxSpasm::CreatureSettings() {
  amp = amp0 * 0.5f;
  speed = speed0 * 0.6f;
}

// Keeps scale0, so a restart in mid-swell does not take the deformed scale for the true one.
void JxSpasm::Restart() {
  t = 0;
  OnLateFrame();
}

// With t at 1 the step takes its ending branch, which restores the scale and removes the
// component.
void JxSpasm::ForceEnd() {
  t = 1;
  OnLateFrame();
}

void JxSpasm::Load(Fields& fields) {
  fields.Read("amp", amp);
  fields.Read("speed", speed);
}

void JxSpasm::OnCreate() {
  Comp::OnCreate();
  // An earlier spasm has the object deformed, and knows its true scale.
  const auto* first = Object().Get<JxSpasm>();
  scale0 = first == this ? Object().scale : first->scale0;
}

void JxSpasm::OnLateFrame() {
  constexpr Vec2 kSwell{0.2f, 0.4f};
  constexpr float kHeightRate = 1.8f;

  if (!IsRunning()) return;
  t = std::min(t + Time::Delta() * speed, 1.0f);
  if (t >= 1) {
    Object().scale = scale0;
    G::SafeDestroy(this);
    return;
  }
  // Height runs 1.8 times as fast as width, so the object stretches first and widens later. With
  // amp 1.4, height peaks at 1.56 times near t = 0.28, and width at 1.28 times at t = 0.5.
  const Vec2 hump(std::sin(G::Saturate(t) * kPi), std::sin(G::Saturate(t * kHeightRate) * kPi));
  Object().scale = {Vec2(scale0) * (1.0f + hump * kSwell * amp), 1};
}

void JxSpasm::OnDestroyed() {
  Comp::OnDestroyed();
  Object().scale = scale0;
}

void JxBobble::OnCreate() {
  Comp::OnCreate();
  pos0 = Object().position;
  // Fixed must be called after this, or its zeros are overwritten.
  for (float* phase : {&phi1, &phi2, &phi3, &phi4}) *phase = G::RandomRange(0, 10);
  for (const auto& [slow, fast] : {std::pair(&lambda1, &lambda2), std::pair(&lambda3, &lambda4)}) {
    *slow = G::RandomRange(0.7f, 1.2f);
    *fast = G::RandomRange(1, 1.5f);
  }
  if (Object().Get<JxInterp>()) SetEnabled(false);
}

void JxBobble::OnFrame() {
  const float time = Time::Now() * speed;
  // Two waves add up to between -2 and 2, so an amp of 0.1 lets the object stray by up to 0.2 on
  // this axis when xmul is 1.
  const float x = std::sin(phi1 + time * lambda1) + std::cos(phi2 + time * lambda2);
  const float y = std::sin(phi3 + time * lambda3) + std::cos(phi4 + time * lambda4);
  Object().position = pos0 + Vec3(x * xmul, y * ymul, 0) * amp;
}

void JxBobble::OnDestroyed() {
  Comp::OnDestroyed();
  Object().position = pos0;
}

void JxBobbleAngle::OnCreate() {
  Comp::OnCreate();
  rot0 = Object().angle;
}

void JxBobbleAngle::OnFrame() {
  t += speed * Time::Delta();
  Object().angle = std::sin(t) * angle;
}

void JxBobbleAngle::OnDestroyed() {
  Comp::OnDestroyed();
  Object().angle = rot0;
}

void JxPulse::OnFirstFrame() { scale0 = Object().scale; }

void JxPulse::OnLateFrame() {
  // An amp of 2 swings the factor between 0.5 and 1.5.
  const float factor = 1 + std::sin(t) * amp / 4;
  Object().scale = scale0 * Vec3(factor, factor, 1);
  t += Time::Delta() * speed;
}

void JxSpriteFade::OnCreate() {
  rend = &Object().Require<SpriteRenderer>();
  color0 = rend->color;
  color1 = color0.WithAlpha(0);
}

void JxSpriteFade::OnFrame() {
  if (rend && age >= delay) {
    // The comparison also covers a dur of 0, which goes straight to the end of the curve without a
    // division.
    rend->color = ClampedLerp(color0, color1, easing(fadeTime < dur ? fadeTime / dur : 1));
    fadeTime += Time::Delta();
  }
  age += Time::Delta();
}
