// The checks that end an object's life.
#include "toolkit/lifetime.h"

#include "engine/particles/particle_system.h"
#include "toolkit/screen_metrics.h"
#include "toolkit/upcalls.h"

namespace {

// Each component here tests its own condition as frames pass and then destroys the whole object
// through G::SafeDestroyObject. The particle and screen tests run only at these intervals, paced
// by nextCheck, while the timed one adds up frame time on every frame.
constexpr float kEffectCheckInterval = 0.2f;
constexpr float kScreenCheckInterval = 0.25f;

}  // namespace

void JxAutoDestroyPeff::StopAll() {
  for (ParticleSystem* system : peffs) {
    if (system) system->Stop();
  }
}

void JxAutoDestroyPeff::OnCreate() {
  Comp::OnCreate();
  for (const SceneObject* child : Object().Children()) {
    if (auto* system = child->Get<ParticleSystem>()) peffs.emplace_back(system);
  }
  peff = Object().Get<ParticleSystem>();
  // Null if the object has no system of its own, so users of the list must test each entry.
  peffs.push_back(peff);
}

void JxAutoDestroyPeff::OnFrame() {
  if (Time::Now() <= nextCheck) return;
  nextCheck = Time::Now() + kEffectCheckInterval;
  const auto alive = [](const ParticleSystem* system) { return system && system->IsAlive(); };
  if (std::ranges::none_of(peffs, alive)) G::SafeDestroyObject(this);
}

void JxDestroy::OnFrame() {
  age += Time::Delta();
  if (duration > 0 && age > duration) G::SafeDestroyObject(this);
}

void JxDestroyOffScreen::OnFrame() {
  if (Time::Now() <= nextCheck) return;
  nextCheck = Time::Now() + kScreenCheckInterval;
  const Vec3 away = Object().position - G::MainCameraPosition();
  // With the default pad of 0.4, a view 10 wide gives a limit of 7 to either side of the camera.
  const Vec2 limit = Vec2(G::screen_width_curr, G::screen_height_curr) * (0.5f * (1 + screenBoundsPadScale));
  if ((checkx && std::abs(away.x) > limit.x) || (checky && std::abs(away.y) > limit.y)) G::SafeDestroyObject(this);
}
