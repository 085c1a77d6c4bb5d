// Drives the real game without a window, on a stepped clock.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"

class Pilot {
 public:
  static constexpr int kUneven = 0;

  // What Step throws once a signal has asked the pilot to end. It is no std::exception, so that nothing on its way out
  // takes it for a fault of the game.
  struct Stopped {};

  struct Config {
    Engine::Config engine;
    int fps = 60;  // or kUneven
    std::filesystem::path dataFolder;
    std::vector<std::string> settings;  // NAME=VALUE
  };

  // Starts the game as the program does, and stops before its first frame. Destroying the pilot quits it.
  explicit Pilot(const Config& config);
  ~Pilot();

  // Throws Stopped once the pilot has been asked to end.
  void Step(int frames = 1);
  void Run(float seconds);

  // Runs until `done` holds, and gives up with false after that many seconds.
  bool RunUntil(const std::function<bool()>& done, float seconds);

  // Where an object shows, through the camera of its layer.
  static Vec2 PixelOf(const SceneObject& object);

  // A finger comes down, and lifts two frames later. Input has the separate moves, for holds and drags.
  void Tap(Vec2 pixel);
  void Tap(const SceneObject& object) { Tap(PixelOf(object)); }

  // Throws when the file cannot be written.
  void Shot(const std::filesystem::path& file);

  Engine& GetEngine() { return *engine_; }

 private:
  float NextFrameTime();

  int fps_;
  std::size_t frames_ = 0;
  std::unique_ptr<Engine> engine_;
};
