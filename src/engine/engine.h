// The engine as one thing: a scene, its sound and its picture, on a clock that the caller turns.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

class Scene;
class Window;

// There is one at a time. It starts with an empty scene.
class Engine {
 public:
  struct Config {
    std::uint64_t seed = 0;
    Vec2 viewSize{1280, 720};
    AudioOutput audio = AudioOutput::None;
  };

  // What Run logs once the game is on the screen.
  static constexpr std::string_view kFirstFrameLine = "first frame shown";

  static Engine& Current();

  // Without a window, the first picture brings up a GL context that needs no display.
  explicit Engine(const Config& config);
  Engine(const Config& config, std::unique_ptr<Window> window);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Plays in the window, on the real clock, until the window is closed.
  void Run();

  // Runs one frame, without drawing it.
  void Step(float seconds);

  // Draws the scene into the window.
  void Draw();

  // The scene as it stands, at that multiple of the view's size.
  Picture Capture(int magnification = 1);

  Scene& GetScene() { return *scene_; }
  Mixer& GetMixer() { return mixer_; }
  Window& GetWindow();
  Renderer& GetRenderer();

 private:
  void SleepInBackground();

  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  Mixer mixer_;
  std::unique_ptr<Scene> scene_;
};
