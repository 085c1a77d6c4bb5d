// Ties input, the scene, sound and drawing into frames.
#include "engine/engine.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/render/view.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace {

// A frame that is no further than this from one physics step counts as exactly one, so that motion is even.
constexpr float kSnapSeconds = 0.001f;

// Beyond this, easing that is computed frame by frame overshoots.
constexpr float kLongestFrame = 0.1f;

Engine* current = nullptr;

void RegisterEngineComponents() {
  ComponentType::Register<BoxCollider>("BoxCollider");
  ComponentType::Register<Camera>("Camera");
  ComponentType::Register<CircleCollider>("CircleCollider");
  ComponentType::Register<Image>("Image");
  ComponentType::Register<ParticleSystem>("ParticleSystem");
  ComponentType::Register<RigidBody>("RigidBody");
  ComponentType::Register<Skeleton>("Skeleton");
  ComponentType::Register<SpriteMask>("SpriteMask");
  ComponentType::Register<SpriteRenderer>("SpriteRenderer");
  ComponentType::Register<Text>("Text");
}

// Holds the game to one frame for each physics step, whatever the display's rate.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and gives its length in seconds.
  float Wait() {
    const Clock::time_point last = due_;
    due_ = std::max(due_ + kPeriod, Clock::now() - kSlack);
    std::this_thread::sleep_until(due_);
    return std::chrono::duration<float>(due_ - last).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  static constexpr auto kPeriod = std::chrono::round<Clock::duration>(std::chrono::duration<float>(Time::kPhysicsStep));

  // A frame that is only this late is made up for by the next ones.
  static constexpr auto kSlack = kPeriod / 2;

  Clock::time_point due_ = Clock::now() - kPeriod;
};

}  // namespace

Engine& Engine::Current() {
  if (!current) throw std::logic_error("the engine is not running");
  return *current;
}

Engine::Engine(const Config& config) : Engine(config, nullptr) {}

Engine::Engine(const Config& config, std::unique_ptr<Window> window)
    : window_(std::move(window)), mixer_(config.audio), scene_(std::make_unique<Scene>()) {
  current = this;
  RegisterEngineComponents();
  Random::Shared() = Random(config.seed);
  View::size = config.viewSize;
  AudioVoice::listenerVolume = 1;
  Input::Reset();
}

Engine::~Engine() {
  scene_.reset();
  current = nullptr;
}

void Engine::Run() {
  // Nothing comes back here once the display is gone, so the game ends there as it would below.
  window_->WhenDisplayLost([this] { scene_->NotifyQuit(); });
  Step(Time::kPhysicsStep);
  Draw();
  Log::Print(kFirstFrameLine);

  FramePacer pacer;
  while (!window_->Closed()) {
    const float seconds = pacer.Wait();
    window_->PumpEvents();
    if (window_->InBackground()) {
      SleepInBackground();
      pacer = {};
      continue;
    }
    Step(seconds);
    Draw();
  }
  window_->WhenDisplayLost({});
  scene_->NotifyQuit();
}

void Engine::SleepInBackground() {
  scene_->NotifyPause();
  Input::CancelFingers();
  mixer_.SetPaused(true);
  while (window_->InBackground() && !window_->Closed()) window_->PumpEvents();
  mixer_.SetPaused(false);
}

void Engine::Step(float seconds) {
  seconds =
      std::abs(seconds - Time::kPhysicsStep) < kSnapSeconds ? Time::kPhysicsStep : std::min(seconds, kLongestFrame);
  Input::BeginFrame();
  scene_->RunFrame(seconds);
  mixer_.Update(seconds);
}

void Engine::Draw() {
  Renderer& renderer = GetRenderer();
  renderer.DrawFrame(window_->ViewArea());
  window_->Present();
}

Picture Engine::Capture(int magnification) {
  const glm::ivec2 size = glm::ivec2(View::size) * magnification;
  return GetRenderer().Capture(size.x, size.y);
}

Window& Engine::GetWindow() {
  if (!window_) {
    const glm::ivec2 size(View::size);
    window_ = std::make_unique<Window>(Window::Config{.width = size.x, .height = size.y, .offscreen = true});
  }
  return *window_;
}

Renderer& Engine::GetRenderer() {
  GetWindow();
  if (!renderer_) renderer_ = std::make_unique<Renderer>();
  return *renderer_;
}
