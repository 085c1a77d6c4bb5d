// The path of a tween, and its options.
#include "toolkit/jx_interp.h"

#include <utility>

#include "toolkit/random_draws.h"

namespace {

// A smaller bend or arc is none.
constexpr float kLeastBend = 0.0001f;

}  // namespace

void JxInterp::Set(Vec3 pos, float dur, Easing::Func ease, bool destroyAfterInterp, float startDelay) {
  // Must come first, since it sets the goal to the present position and would overwrite `pos1`.
  Reset(dur, ease, destroyAfterInterp);
  pos1 = pos;
  delay = startDelay;
  // Takes the first step at once, so anything the step needs has to be set before this call.
  OnFrame();
}

void JxInterp::Reset(float dur, Easing::Func ease, bool destroyAfterInterp) {
  const SceneObject& obj = Object();
  // Start and goal are both the present state, so whatever is not given a new goal holds still.
  // The options for bend, burst and scaling, and `onfinish`, are not reset.
  pos0 = pos1 = obj.position;
  rot0 = rot1 = obj.angle;
  scale0x = scale1x = obj.scale.x;
  scale0y = scale1y = obj.scale.y;
  easing = ease;
  destroyAfter = destroyAfterInterp;
  t = 0;
  // Progress per second: a duration of 0.4 gives 2.5. The lower bound avoids a division by zero.
  dt = 1 / std::max(dur, kTiny);
}

void JxInterp::Bend(float k) {
  if (std::abs(k) <= kLeastBend) return;
  tangent = true;
  tangent_x = Diff().y * k;
  tangent_y = Diff().x * k;
}

void JxInterp::ProjectileY(float k) {
  if (std::abs(k) <= kLeastBend) return;
  tangent = true;
  // The absolute value makes the arc rise towards positive y, whichever way the path runs.
  projectile_y = std::abs(Diff().y * k);
}

void JxInterp::ExplodeUp(float magnitude) {
  // Between -120 and -60 degrees; the minus before the sine below turns that upwards.
  const float nearlyUp = G::RandomRange(-0.6666f, -0.3333f) * kPi;
  explode = true;
  explodeVel = Vec3(std::cos(nearlyUp), -std::sin(nearlyUp), 0) * magnitude;
}

void JxInterp::Explode(float magnitude) {
  explode = true;
  explodeVel = G::RandomDirection(magnitude);
}

void JxInterp::SetScale1Rel(float sc) {
  scale = true;
  // Multiplies the goal, so repeated calls add up: 2 and then 3 give 6 times the size.
  scale1x *= sc;
  scale1y *= sc;
}

void JxInterp::SetScale1Abs(float sc) {
  scale = true;
  scale1x = scale1y = sc;
}

void JxInterp::ForceFinish() {
  t = 1;
  OnFrame();
}

void JxInterp::OnFrame() {
  if (delay > 0) {
    delay -= Time::Delta();
    // The frame that uses up the delay does not move yet; the tween starts on the next one.
    return;
  }
  t = std::min(t + dt * Time::Delta(), 1.0f);
  if (explode) explodePos += explodeVel * Time::Delta();
  Place();
  if (t >= 1) Finish();
}

void JxInterp::Place() {
  SceneObject& obj = Object();
  const float eased = easing(t);
  // With a moving object, `pos1` is an offset from its current position, so the goal travels
  // along.
  const Vec2 target(movingObj ? movingObj->position + pos1 : pos1);

  Vec2 onPath = ClampedLerp(Vec2(pos0), target, eased);
  if (tangent) {
    const float rise = std::sin(kPi * eased);
    // The squared sine is 0 at both ends and 1 halfway, so the bend never shifts the start or the
    // goal.
    onPath += Vec2(tangent_x, tangent_y + projectile_y) * (rise * rise);
  }
  pathPos = {onPath, 0};

  // A burst replaces the bent path: its start drifts outwards, and plain `t` pulls the object to
  // the goal without easing.
  obj.position = {explode ? ClampedLerp(Vec2(pos0 + explodePos), target, t) : onPath, obj.position.z};
  obj.angle = ClampedLerp(rot0, rot1, eased);
  if (scale) obj.scale = {ClampedLerp(Vec2(scale0x, scale0y), Vec2(scale1x, scale1y), eased), 1};
}

void JxInterp::Finish() {
  // A forced finish is followed by this frame's own step, which must not call it again.
  if (const OnFinish finished = std::exchange(onfinish, {})) finished(*this);
  // This follows even if the callback has set the tween up again.
  if (destroyAfter) {
    G::SafeDestroyObject(this);
  } else {
    G::SafeDestroy(this);
  }
}
