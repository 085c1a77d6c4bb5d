// Draws the scene through its cameras with OpenGL ES 3.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

// Rows from the top, four bytes a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // False when the file could not be written.
  bool SavePng(const std::filesystem::path& file) const;
};

// Pixels of the window, from its bottom left.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Needs a current GL context for as long as it lives. Drawing never changes the course of the game.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Draws the current scene into that part of the window, and leaves the rest black.
  void DrawFrame(const Viewport& viewport);

  // Draws the current scene off screen. A shape other than the view's shows more or less at the sides.
  Picture Capture(int width, int height);

  // Of the last frame drawn.
  int DrawCalls() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
