// The birth, motion and death of particles.
#include "engine/particles/particle_system.h"

#include <bit>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kPrewarmStep = 0.1f;

Registry<ParticleSystem> systems;

// Visits the systems of an object and of all below it, until one visit says true.
template <class Visit>
bool AnyBelow(const SceneObject& object, const Visit& visit) {
  return std::ranges::any_of(object.GetAll<ParticleSystem>(), [&](ParticleSystem* system) { return visit(*system); }) ||
         std::ranges::any_of(object.Children(), [&](const SceneObject* child) { return AnyBelow(*child, visit); });
}

// Made of nothing but what the system is and where and when it starts, so that no effect can disturb another.
std::uint64_t SeedFrom(std::string_view name, std::initializer_list<float> numbers) {
  std::uint64_t seed = 0;
  for (const unsigned char letter : name) seed = Random(seed + letter).Next();
  for (const float number : numbers) seed = Random(seed + std::bit_cast<std::uint32_t>(number)).Next();
  return seed;
}

float ScaleOf(const Affine& frame) { return (glm::length(frame.xAxis) + glm::length(frame.yAxis)) / 2; }

}  // namespace

ParticleSystem::ParticleSystem() { systems.Add(this); }

void ParticleSystem::UpdateAll(float delta) {
  for (ParticleSystem& system : systems) {
    if (system.IsRunning()) system.Update(delta);
  }
}

void ParticleSystem::Play() {
  AnyBelow(Object(), [](ParticleSystem& system) {
    if (!system.IsPlaying()) system.phase_ = Phase::Starting;
    return false;
  });
}

void ParticleSystem::Stop() {
  AnyBelow(Object(), [](ParticleSystem& system) {
    system.phase_ = Phase::Stopped;
    return false;
  });
}

bool ParticleSystem::IsAlive() const {
  return AnyBelow(Object(), [](const ParticleSystem& system) {
    return system.IsRunning() && (system.IsPlaying() || !system.particles_.empty());
  });
}

bool ParticleSystem::IsPlaying() const { return phase_ != Phase::Stopped; }

std::vector<Particle>& ParticleSystem::Particles() { return particles_; }

void ParticleSystem::OnEnabled() {
  if (autoplay_) phase_ = Phase::Starting;
}

void ParticleSystem::OnDisabled() {
  phase_ = Phase::Stopped;
  particles_.clear();
}

void ParticleSystem::Update(float delta) {
  if (phase_ == Phase::Starting) Begin();
  if (IsPlaying() || !particles_.empty()) Advance(delta);
}

// This waits for the first update, by when whoever made the effect has put it in its place.
void ParticleSystem::Begin() {
  const Vec3 place = Object().WorldPosition();
  random_ = Random(SeedFrom(Object().name, {Time::Now(), place.x, place.y, lifetime_.most, speed.most}));
  phase_ = Phase::Playing;
  clock_ = prewarm_ ? 0 : -delay_;
  owed_ = 0;
  for (float left = prewarm_ ? lifetime_.most : 0; left > 0; left -= kPrewarmStep) {
    Advance(std::min(left, kPrewarmStep));
  }
}

void ParticleSystem::Advance(float delta) {
  const Affine frame = Object().WorldFrame();
  const Vec2 down = Down(frame);
  for (Particle& particle : particles_) Move(particle, delta, down);
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
  Emit(delta, frame);
}

void ParticleSystem::Emit(float delta, const Affine& frame) {
  while (IsPlaying() && delta > 0) {
    const bool endsCycle = clock_ + delta >= duration_;
    const float to = endsCycle ? duration_ : clock_ + delta;
    delta = endsCycle ? clock_ + delta - duration_ : 0;
    if (emitting && to > 0) EmitWithinCycle(std::max(clock_, 0.0f), to, delta, frame);
    clock_ = endsCycle ? 0 : to;
    if (endsCycle && !loop) phase_ = Phase::Stopped;
  }
}

void ParticleSystem::EmitWithinCycle(float from, float to, float timeLeft, const Affine& frame) {
  for (const Burst& burst : bursts_) {
    // A burst shows from its very start, or a short flash could come and go between two slow frames.
    if (burst.time < from || (burst.time >= to && to < duration_)) continue;
    for (int i = 0; i < burst.count; ++i) Spawn(0, frame);
  }
  // Each is born at its own moment within the frame, which keeps a stream even.
  for (owed_ += rate_ * (to - from); owed_ >= 1; owed_ -= 1) Spawn((owed_ - 1) / rate_ + timeLeft, frame);
}

Vec2 ParticleSystem::BirthPlace() {
  const float distance = radius_ * std::sqrt(Pick({0, 1}));
  const Vec2 inDisc = Rotated({distance, 0}, Pick({-kPi, kPi}));
  return inDisc + box_ * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
}

void ParticleSystem::Spawn(float age, const Affine& frame) {
  if (std::ssize(particles_) >= maxParticles) return;
  Particle particle{.position = BirthPlace()};
  const Vec2 inFan = Rotated({1, 0}, Radians(direction + Pick({-spread_ / 2, spread_ / 2})));
  const Vec2 outwards = Normalized(particle.position);
  particle.velocity = (radial_ && outwards != Vec2(0) ? outwards : inFan) * Pick(speed);
  particle.remainingLifetime = particle.lifetime = Pick(lifetime_);

  // Every draw is made whatever the looks, so that they never change where particles go.
  const std::uint64_t choice = random_.Next();
  if (!sprites_.empty()) particle.sprite = sprites_[choice % sprites_.size()];
  particle.color = ClampedLerp(firstColor_, secondColor_, Pick({0, 1}));
  particle.size = Pick(size_);
  particle.angle = Pick(angle_);
  particle.spin = Pick(spin_);

  if (space_ == Space::World) {
    particle.position = frame.Point(particle.position);
    particle.velocity = frame.Direction(particle.velocity);
    particle.drift = frame.Direction(velocity);
    particle.xAxis = frame.xAxis;
    particle.yAxis = frame.yAxis;
  }
  if (age > 0) Move(particle, age, Down(frame));
  if (particle.remainingLifetime > 0) particles_.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float delta, Vec2 down) const {
  particle.remainingLifetime -= delta;
  particle.velocity = (particle.velocity + down * (gravity_ * delta)) / (1 + drag_ * delta);
  particle.position += (particle.velocity + DriftOf(particle)) * delta;
  if (orbit_ == 0 || space_ == Space::World) return;
  const Vec2 turn = Rotated({1, 0}, Radians(orbit_ * delta));
  const Affine orbit{turn, {-turn.y, turn.x}};
  particle.position = orbit.Direction(particle.position);
  particle.velocity = orbit.Direction(particle.velocity);
}

// Things fall towards the bottom of the screen however the effect is turned, and faster in a larger one.
Vec2 ParticleSystem::Down(const Affine& frame) const {
  if (gravity_ == 0) return Vec2(0);
  const Vec2 down(0, -ScaleOf(frame));
  return space_ == Space::World ? down : Vec2(Affine{frame.xAxis, frame.yAxis}.LocalPoint(Vec3(down, 0)));
}

Vec2 ParticleSystem::DriftOf(const Particle& particle) const {
  return space_ == Space::World ? particle.drift : velocity;
}
