// A full-screen shader pass on a camera.
#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

// What a filter can do with the picture so far.
class FilterPass {
 public:
  virtual ~FilterPass() = default;

  // In pixels.
  virtual Vec2 SourceSize() const = 0;

  // Values for the next shader that runs.
  virtual void Set(std::string_view name, float value) = 0;
  virtual void Set(std::string_view name, float x, float y, float z, float w) = 0;

  // Replaces the picture with what assets/shaders/NAME.frag makes of it. A missing shader leaves it as it is.
  // The shader is GLSL ES 3.00 without a preamble: it is given `uniform sampler2D source`, `in vec2 uv` (y up)
  // and `out vec4 color`. `resolution` below 1 draws a smaller picture, which is cheaper and softer.
  virtual void Run(std::string_view shader, float resolution = 1) = 0;

  // Blends the shader's output (premultiplied alpha) over the picture, which it cannot read. Much cheaper than Run.
  virtual void Overlay(std::string_view shader) = 0;
};

class ScreenFilter : public Behaviour {
 public:
  // Called for each drawn frame while the filter is running. One that starts no shader costs nothing.
  virtual void OnRenderFrame(FilterPass& pass) = 0;
};
