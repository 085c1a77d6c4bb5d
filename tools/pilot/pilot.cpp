// The pilot's clock, finger and camera.
#include "pilot/pilot.h"

#include <array>
#include <stdexcept>

#include "app/start_up.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/system.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace {

// Out of the way of the small numbers that scripts and tests give their own fingers.
constexpr int kTapFinger = 100;

// A slow machine: mostly on time, often late, and now and then badly so. The prime length avoids any rhythm.
constexpr std::array<float, 13> kUnevenRates = {60, 60, 45, 60, 30, 52, 60, 24, 60, 38, 60, 12, 57};

}  // namespace

Pilot::Pilot(const Config& config) : fps_(config.fps) {
  System::SetDataFolder(config.dataFolder);
  System::SetUrlOpener([](const std::string& url) {
    Log::Print("link: " + url);
    return true;
  });
  engine_ = std::make_unique<Engine>(config.engine);
  StartGame(config.settings);
}

Pilot::~Pilot() { engine_->GetScene().NotifyQuit(); }

float Pilot::NextFrameTime() {
  return 1 / (fps_ == kUneven ? kUnevenRates[frames_++ % kUnevenRates.size()] : static_cast<float>(fps_));
}

void Pilot::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (QuitSignals::Caught()) throw Stopped{};
    engine_->Step(NextFrameTime());
  }
}

void Pilot::Run(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Pilot::RunUntil(const std::function<bool()>& done, float seconds) {
  const double deadline = Time::Unscaled() + seconds - kTiny;
  while (!done()) {
    if (Time::Unscaled() >= deadline) return false;
    Step();
  }
  return true;
}

Vec2 Pilot::PixelOf(const SceneObject& object) {
  const Camera* camera = Camera::Showing(object.layer);
  return camera ? camera->WorldToScreen(Vec2(object.WorldPosition())) : Vec2(-1);
}

void Pilot::Tap(Vec2 pixel) {
  Input::FingerDown(kTapFinger, pixel);
  Step(2);
  Input::FingerUp(kTapFinger);
  Step(2);
}

void Pilot::Shot(const std::filesystem::path& file) {
  if (!engine_->Capture().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}
