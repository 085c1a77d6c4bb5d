// Draws quads in few calls, and shades as few hidden pixels as it can.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

// Opaque quads go first, near to far, into the depth buffer; the rest are then blended far to near where they show.
class Batcher {
 public:
  enum class Shader { Flat, Plain, Added, Masked, Glyph };  // cheapest first

  Batcher();

  // Takes them far to near. Draws into the bound target, which has that many pixels. Returns the number of draw calls.
  int Draw(std::span<const Quad* const> quads, Vec2 pixels);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
    std::array<float, 4> extra;  // what it means is up to the shader
    Vec2 maskUv;
  };

  enum class Pass { Opaque, Behind, InFront };

  struct Item {
    const Quad* quad;
    Pass pass;
    Shader shader;
    int depth;  // the number of opaque quads up to and including this one
  };

  struct Batch {
    Pass pass;
    Shader shader;
    int quads = 0;
  };

  static std::vector<Item> InDrawingOrder(std::span<const Quad* const> quads);
  static void Enter(Pass pass);

  // False when the atlas has no room for its tiles.
  bool Append(const Item& item, Vec2 pixels);
  void Count(const Item& item);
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
