// The hand's wave, its rhythms and its paths.
#include "toolkit/hand_alert.h"

#include <utility>

#include "toolkit/followers.h"
#include "toolkit/jx_interp.h"
#include "toolkit/layers.h"
#include "toolkit/motion_effects.h"

namespace {

constexpr float kHandScale = 0.6f;
constexpr float kFlightTime = 0.4f;

// The default of three half swings thus lasts 1.2 seconds.
constexpr float kHalfSwingsPerSecond = 2.5f;
constexpr float kSwingPerFrame = 3.7f;  // degrees
constexpr float kDriftPerFrame = -0.1f;

constexpr float kTapPeriod = 1.2f;
constexpr float kRestBeforePath = 0.3f;
// There and back is a full turn, so one round takes about 2.1 seconds.
constexpr float kGlideRate = 3;  // radians a second

// From 1 down to 0 over half a turn.
float Falling(float radians) { return (std::cos(radians) + 1) / 2; }

}  // namespace

HandAlert& HandAlert::New(Vec2 pos, float angle) {
  auto& hand = SceneObject::Create().Add<HandAlert>();
  hand.Object().position = {pos, z0};
  hand.pointAngle = angle;
  return hand;
}

HandAlert& HandAlert::New(SceneObject& followObj, Vec2 offset, float angle) {
  HandAlert& hand = New(Vec2(), angle);
  auto& follower = hand.Object().Add<JxFollowObject>();
  follower.target = &followObj;
  // The follower adds this to the target's position, so z0 is relative to the target's depth here,
  // not absolute as in the other New.
  follower.offset = {offset, z0};
  // A ring sent out before the first late frame must start at the hand too.
  follower.OnLateFrame();
  JxCopyActive::Create(&hand.Object(), &followObj);
  return hand;
}

HandAlert& HandAlert::NewFlyTo(Vec2 pos0, Vec2 pos1, float angle) {
  HandAlert& hand = New(pos0, angle);
  // Holds the wave back until OnFinishInterp turns it on again.
  hand.waving = false;
  auto& flight = hand.Object().Add<JxInterp>();
  // Must be in place before Set, which takes a first step at once. The captured hand shares its
  // object with the flight.
  flight.onfinish = [&hand](JxInterp& terp) { hand.OnFinishInterp(terp); };
  flight.Set({pos1, z0}, kFlightTime, Easing::CubicOut);
  return hand;
}

void HandAlert::DestroyAll() {
  for (HandAlert& hand : all) G::SafeDestroyObject(hand);
  all.Clear();
}

void HandAlert::OnFinishInterp(JxInterp& /*terp*/) {
  waving = true;
  // A later path starts from where the flight ended.
  sinpath0 = Vec2(Object().position);
}

void HandAlert::Point() {
  // Clearing `handOpen` is also what stops OnFrame from waving.
  G::SafeDestroyObject(std::exchange(handOpen, nullptr));
  pointing = true;
  handPoint = &MakeHand("ui/hand1");
  handPoint->Object().angle += pointAngle;
  bobble = &handPoint->Object().Add<JxBobble>();
  bobble->speed = 5.5f;
  bobble->amp = 0.04f;
  Pulse();
}

void HandAlert::Pulse() { CreateExplodePeff("peffs/Ring", Object().position.x, Object().position.y, G::peffDepth); }

void HandAlert::DoTap_() {
  // A ring goes out at once, then the method books its own next call, so a second call starts a
  // second rhythm alongside the first.
  Pulse();
  CallAfter("DoTap_", kTapPeriod);
}

void HandAlert::DoubleTap_() {
  // The pair of rings comes at 0.1 and 0.3 seconds, and the next pair 1.2 seconds after this one.
  // Unlike DoTap_, nothing is sent at once.
  CallAfter("DoTap", 0.1f);
  CallAfter("DoTap", 0.3f);
  CallAfter("DoubleTap_", kTapPeriod);
}

// Sets only the far end. The near end is `sinpath0`, which OnFinishInterp fills, so a hand that
// did not fly needs it set by its caller. Movement waits until the hand has pointed for a short
// rest.
void HandAlert::SinPath(Vec2 dest) {
  bsinpath = true;
  sinpath1 = dest;
}

// `d` must be above zero for the hand to move; one stroke lasts pi / d seconds.
void HandAlert::DragPath(Vec2 dest, float d) {
  bdragpath = true;
  sinpath1 = dest;
  sind = d;
}

const MethodTable& HandAlert::Methods() const {
  // The names given to CallAfter in this class are listed here, so renaming one means changing
  // both places.
  static const MethodTable table(
      Comp::Methods(),
      {{"DoTap", &HandAlert::DoTap}, {"DoTap_", &HandAlert::DoTap_}, {"DoubleTap_", &HandAlert::DoubleTap_}});
  return table;
}

void HandAlert::OnCreate() {
  Object().name = "handObj";
  Object().scale = {kHandScale, kHandScale, 1};
  handOpen = &MakeHand("ui/hand2");
  all.Add(this);
}

void HandAlert::OnFrame() {
  if (handOpen && waving) Wave();
  if (!pointing) return;
  if (pointTime > kRestBeforePath) {
    // If both paths were asked for, the glide wins.
    if (bsinpath) {
      Glide();
    } else if (bdragpath) {
      Drag();
    }
  }
  pointTime += Time::Delta();
}

void HandAlert::OnDestroyed() {
  Comp::OnDestroyed();
  all.Remove(this);
}

SpriteRenderer& HandAlert::MakeHand(std::string_view asset) {
  SceneObject& picture = CreateSpriteAsChildObject(asset);
  // Leaves the size to the hand object's own scale.
  picture.scale = {1, 1, 1};
  return picture.Require<SpriteRenderer>();
}

void HandAlert::Wave() {
  const float halfSwings = handT * kHalfSwingsPerSecond;
  // The turn is added up frame by frame while the phase follows time. At 60 frames a second a half
  // swing has 24 frames and turns the hand by roughly 55 degrees, and the next half swing brings
  // it back.
  handOpen->Object().angle += std::sin(halfSwings * kPi) * kSwingPerFrame + kDriftPerFrame;
  handT += Time::Delta();
  // Stays last, because Point destroys the open hand that is used above.
  if (halfSwings > static_cast<float>(nwaves)) Point();
}

void HandAlert::Glide() {
  // Starts at 0, reaches the far end after pi / 3 seconds, and then comes back without a reset.
  PlaceOnPath(1 - Falling(patht * kGlideRate));
  patht += Time::Delta();
}

void HandAlert::Drag() {
  // Squaring makes the stroke quick at first and slow at its end: halfway through its time,
  // Falling is 0.5 and the hand has covered 0.75 of the way.
  PlaceOnPath(1 - Easing::QuadraticIn(Falling(patht * sind)));
  patht += Time::Delta();
  // The flag was raised at the end of the last stroke, and `patht` has been 0 since. The hand has
  // just been put back at the start, so the ring appears there and not at the far end.
  if (std::exchange(dragpathpulse, false)) Pulse();
  if (patht * sind >= kPi) {
    patht = 0;
    dragpathpulse = true;
  }
}

void HandAlert::PlaceOnPath(float k) { Object().position = {ClampedLerp(sinpath0, sinpath1, k), z0}; }
