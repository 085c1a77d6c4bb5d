// Particles that hurt.
#include "actors/peff_proj.h"

#include "actors/enemy.h"
#include "engine/particles/particle_system.h"
#include "toolkit/vectors.h"

void PeffProj::OnCreate() {
  Comp::OnCreate();
  sys = &Object().Require<ParticleSystem>();
}

void PeffProj::OnFrame() {
  if (nextCheck >= Time::Now()) return;
  nextCheck = Time::Now() + checkdelay;
  for (Enemy& enemy : Enemy::all) {
    if (enemy.CanDamage(damage)) SpendParticlesOn(enemy);
  }
}

// Each particle hurts at most once: a hit sets its lifetime to -1, and the test below then skips
// it for the enemies that follow.
void PeffProj::SpendParticlesOn(Enemy& enemy) {
  const auto* box = enemy.Object().Get<BoxCollider>();
  if (!box) return;
  for (Particle& particle : sys->Particles()) {
    if (particle.remainingLifetime <= 0 || !G::PointInside(*box, Vec2(enemy.Object().position), particle.position)) {
      continue;
    }
    // The callback may still change `damage`, except for `pos` and `y`, which are overwritten
    // right after it.
    callback(*this);
    damage.pos = particle.position;
    damage.y = particle.position.y;  // which picks the part that it hurts
    enemy.ApplyDamage(damage, true);
    particle.remainingLifetime = -1;
  }
}
