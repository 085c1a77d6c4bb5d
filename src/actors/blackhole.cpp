// The vortex's pull and its end.
#include "actors/blackhole.h"

#include "actors/enemy.h"
#include "toolkit/vectors.h"

void Blackhole::OnFirstFrame() { scale0 = Object().scale.x; }

void Blackhole::OnFrame() {
  if (age > maxage) {
    t = std::min(t + Time::Delta(), 1.0f);
    Object().scale = {Vec2(scale0 * (1 - t)), 1};
    if (t == 1) G::SafeDestroy(Object());
  }
  age += Time::Delta();
}

// It moves the enemies themselves, since they would steer against any force.
void Blackhole::OnPhysicsStep() {
  for (Enemy& enemy : Enemy::all) {
    if (Dist2D(enemy) >= distRad) continue;
    Vec3& position = enemy.Object().position;
    position += G::DiffNoZ(Object().position, position, true) * force * Time::kPhysicsStep;
  }
}
