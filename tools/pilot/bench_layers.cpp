// Draws the yardstick straight through OpenGL, since the scene can hold only the game's frame.
#include "pilot/bench_layers.h"

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace {

// The picture's side in pixels. It is repeated, one of its pixels to one of the screen's, as the game's art is drawn.
constexpr int kSide = 256;

// Half covered on average, so that each layer really blends.
constexpr int kMeanAlpha = 128;

// One triangle that covers the view; uv counts the picture's repeats.
constexpr const char* kVertexShader = R"(
uniform vec2 repeats;
out vec2 uv;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  uv = corner * repeats;
  gl_Position = vec4(corner * 2.0 - 1.0, 0, 1);
})";

// The same work per pixel as the game's own pictures: a texel, a tint, and blending.
constexpr const char* kFragmentShader = R"(
uniform sampler2D sheet;
in vec2 uv;
out vec4 color;
void main() { color = texture(sheet, uv) * vec4(0.9); })";

// A busy pattern, premultiplied: a picture of one colour could be drawn more cheaply than art.
std::vector<std::uint32_t> Pattern() {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const auto alpha = static_cast<std::uint32_t>(kMeanAlpha + (x * y + x) % kMeanAlpha - kMeanAlpha / 2);
      const auto channel = [alpha](int value) { return static_cast<std::uint32_t>(value % 256) * alpha / 255; };
      pixels.push_back(channel(x) | channel(y) << 8 | channel(x ^ y) << 16 | alpha << 24);
    }
  }
  return pixels;
}

}  // namespace

struct LayerYardstick::State {
  int layers = 0;
  Gl::Texture texture{GL_RGBA8, kSide, kSide};
  Gl::Program program{kVertexShader, kFragmentShader};
  Gl::VertexArray noVertices;
};

LayerYardstick::LayerYardstick(Engine& engine, int layers) {
  engine.GetRenderer();  // which opens the window
  state_ = std::make_unique<State>();
  state_->layers = layers;
  const std::vector<std::uint32_t> pixels = Pattern();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

LayerYardstick::~LayerYardstick() = default;

double LayerYardstick::Milliseconds() {
  const auto start = std::chrono::steady_clock::now();
  const Gl::Target window{0, {0, 0, static_cast<int>(View::size.x), static_cast<int>(View::size.y)}};
  window.Bind();
  glDisable(GL_DEPTH_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(state_->program.Id());
  glUniform2f(state_->program.Uniform("repeats"), View::size.x / kSide, View::size.y / kSide);
  glBindTexture(GL_TEXTURE_2D, state_->texture.Id());
  glBindVertexArray(state_->noVertices.Id());
  Gl::SetBlending(true);
  for (int i = 0; i < state_->layers; ++i) glDrawArrays(GL_TRIANGLES, 0, 3);
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
