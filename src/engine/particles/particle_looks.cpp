// How live particles are drawn.
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time, Value withoutKeys) {
  if (keys.empty()) return withoutKeys;
  // The search is for a strictly later key, so the one before it is at or before `time` and the
  // division below is never by zero. With values 1 at 0.2 and 3 at 0.6, time 0.3 is a quarter of
  // the way and gives 1.5. Outside the keys the nearest value holds.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().*value;
  const Key& key = *(next - 1);
  if (next == keys.end()) return key.*value;
  return ClampedLerp(key.*value, (*next).*value, (time - key.time) / (next->time - key.time));
}

float ShareOfLife(const Particle& particle) { return 1 - particle.remainingLifetime / particle.lifetime; }

}  // namespace

void ParticleSystem::Draw(DrawList& list) const {
  if (particles_.empty()) return;
  const Affine frame = Object().WorldFrame();
  const Color tint = InheritedTint();
  list.SetDepth(frame.origin.z);
  for (const Particle& particle : particles_) {
    // Particles() lets other code end a life between updates, and such a particle stays in the
    // list until the next Advance.
    if (!particle.sprite || particle.remainingLifetime <= 0) continue;
    const Color aged = Sample(colorOverLife, &ColorKey::color, ShareOfLife(particle), Color::White());
    list.Add({.picture = *particle.sprite->picture,
              .frame = Placement(particle, frame),
              .color = particle.color * aged * tint,
              .blend = blend_});
  }
}

Color ParticleSystem::InheritedTint() const {
  Color tint = tint_;
  // The walk goes up to the root and passes over objects without a system, so a tint reaches
  // systems at any depth below it.
  for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
    if (const auto* system = above->Get<ParticleSystem>()) tint = tint * system->tint_;
  }
  return tint;
}

// From the units of the particle's sprite to the world.
Affine ParticleSystem::Placement(const Particle& particle, const Affine& frame) const {
  const bool inWorld = space_ == Space::World;
  // A world particle keeps the axes it was born with, so turning the object later does not turn
  // it. A local one follows the object's present frame.
  const Affine about = inWorld ? Affine{particle.xAxis, particle.yAxis, 1, Vec3(particle.position, 0)}
                               : Affine{frame.xAxis, frame.yAxis, 1, Vec3(frame.Point(particle.position), 0)};
  Vec2 motion = particle.velocity + DriftOf(particle);
  // Heading and stretch are applied inside `about`, so world motion is first turned into its
  // units. Move orbits a local particle by turning its position, which its velocity does not show,
  // so that speed is added here: at (2, 0) with 90 degrees a second it is about (0, 3.14).
  motion = inWorld ? Vec2(Affine{about.xAxis, about.yAxis}.LocalPoint(Vec3(motion, 0)))
                   : motion + Vec2(-particle.position.y, particle.position.x) * Radians(orbit_);

  float angle = particle.angle + particle.spin * (particle.lifetime - particle.remainingLifetime);
  if (align_) angle += HeadingOf(motion);
  const float width = particle.size * Sample(sizeOverLife_, &SizeKey::factor, ShareOfLife(particle), 1.0f);
  // Both axes are divided by the sprite's width, which keeps its proportions: at size 2, a sprite
  // of 4 by 8 is drawn 2 by 4. Stretch lengthens only the x axis, the one that `align_` points
  // along the motion.
  const Vec2 scale = Vec2(width + stretch_ * glm::length(motion), width) / particle.sprite->Size().x;
  return about * Affine::From(Vec3(0), angle, Vec3(scale, 1));
}
