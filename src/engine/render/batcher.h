// Draws quads in as few calls as their order allows.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

class Batcher {
 public:
  enum class Shader { Plain, Added, Masked, Glyph, Flat };

  Batcher();

  // Draws into the bound target, which has that many pixels. Returns the number of draw calls.
  int Draw(std::span<const Quad* const> quads, Vec2 pixels);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    std::array<float, 4> extra;  // what it means is up to the shader
    Vec2 maskUv;
  };

  struct Batch {
    Shader shader;
    int quads = 0;
  };

  // False when the atlas has no room for its tiles.
  bool Append(const Quad& quad, Vec2 pixels);
  void Count(Shader shader);
  int Flush();
  void Use(Shader shader);
  void ProvideIndices(std::size_t quads);

  Atlas atlas_;
  Gl::Texture font_;
  Gl::VertexArray layout_;
  Gl::Buffer vertexBuffer_;
  Gl::Buffer indexBuffer_;
  std::size_t indexedQuads_ = 0;
  std::map<Shader, Gl::Program> programs_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};
