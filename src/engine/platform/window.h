// The window with its GL context, and the events that come from it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

struct SDL_Window;
union SDL_Event;

class Window {
 public:
  struct Config {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  // needs no display, and shows nothing
  };

  // The largest view of an allowed shape that fits in a window of that size.
  static Vec2 ViewSizeFor(Vec2 windowSize);

  // Throws, with a line for the user, when there is no display or no OpenGL ES 3.
  explicit Window(const Config& config);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void SetIcon(const std::filesystem::path& png);

  // In pixels.
  Vec2 Size() const;

  // Where the view lies, with bars on the sides that it does not reach.
  Viewport ViewArea() const;

  // Hands fingers and keys to Input. In the background it sleeps until something happens.
  void PumpEvents();
  bool InBackground() const { return suspended_ || minimized_; }

  // The window was closed, or the program was told to end.
  bool Closed() const { return closed_; }

  void Present();

  // Should the display go away under the window, `lastWords` runs, and then the program ends with a failure.
  void WhenDisplayLost(std::function<void()> lastWords);

 private:
  void Open(const Config& config);
  void Handle(const SDL_Event& event);

  // From shares of the window's size to pixels of the view.
  Vec2 ToView(Vec2 share) const;
  Vec2 MouseToView(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool suspended_ = false;
  bool minimized_ = false;
  bool closed_ = false;
};
