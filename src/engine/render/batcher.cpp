// The vertices and the shaders of quads.
#include "engine/render/batcher.h"

#include <cstddef>

#include "engine/render/font.h"
#include "engine/render/tiled_picture.h"

namespace {

// Two triangles that share the edge from corner 1 to corner 2. Corners run top left, top right,
// bottom left, bottom right in texture space, the order in which Append writes them.
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr std::size_t kCorners = 4;

// Well within what 16 bits can tell apart.
constexpr int kDepths = 15000;

// A blended quad of one colour must cover this many pixels to be worth a draw call of its own.
constexpr float kLargeArea = 200 * 200;

// The members of a Vertex, which are the inputs of the shader below.
constexpr std::array kFloatsPerInput{3, 2, 4, 4, 2};

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aExtra;
layout(location = 4) in vec2 aMaskUv;
out vec2 uv, maskUv;
flat out vec4 tint, extra;
void main() {
  gl_Position = vec4(aPosition, 1);
  uv = aUv;
  tint = aTint;
  extra = aExtra;
  maskUv = aMaskUv;
})";

constexpr const char* kFragmentPreamble = R"(
uniform sampler2D sheet;
in vec2 uv, maskUv;
flat in vec4 tint, extra;
out vec4 color;
)";

// One for each job, since a software renderer pays for every branch whether it is taken or not.
std::string FragmentBody(Batcher::Shader shader) {
  // Texels are premultiplied, so Added scales its added light by the texel's alpha and caps the
  // sum there. Masked must cut off at the mask's rectangle, because other tiles may lie beyond it
  // in the atlas: each step difference is 1 inside and 0 on either side. Glyph turns the sheet's
  // value into a ramp: with an edge of (8, -3.5), 0.5 gives half coverage.
  switch (shader) {
    case Batcher::Shader::Plain: return "color = texture(sheet, uv) * tint;";
    case Batcher::Shader::Added:
      return "vec4 texel = texture(sheet, uv);"
             "color = vec4(min(texel.rgb * tint.rgb + extra.rgb * texel.a, texel.a * extra.a), texel.a * tint.a);";
    case Batcher::Shader::Masked:
      return "vec2 inside = step(extra.xy, maskUv) - step(extra.zw, maskUv);"
             "color = texture(sheet, uv) * tint * texture(sheet, maskUv).a * inside.x * inside.y;";
    case Batcher::Shader::Glyph: return "color = tint * clamp(texture(sheet, uv).r * extra.x + extra.y, 0.0, 1.0);";
    case Batcher::Shader::Flat: break;
  }
  return "color = tint;";
}

// The first three checks must stay ahead of the reads of `quad.tile`, which glyphs and lines may
// lack. A small blended tile of one colour stays Plain so that it can join its neighbours' batch:
// 100x300 covers 30000 pixels and stays, 300x200 covers 60000 and turns Flat.
Batcher::Shader ShaderOf(const Quad& quad, bool asOpaque) {
  if (quad.kind == Quad::Kind::Masked) return Batcher::Shader::Masked;
  if (quad.kind == Quad::Kind::Glyph) return Batcher::Shader::Glyph;
  if (quad.kind == Quad::Kind::Line) return Batcher::Shader::Flat;
  if (quad.add != Color::Clear()) return Batcher::Shader::Added;
  if (quad.tile->color == 0) return Batcher::Shader::Plain;
  const Vec2 size = quad.Bounds().Size();
  return asOpaque || size.x * size.y > kLargeArea ? Batcher::Shader::Flat : Batcher::Shader::Plain;
}

// Red is the lowest byte: 0xff0000ff becomes (1, 0, 0, 1).
Color Unpacked(std::uint32_t pixel) {
  const auto channel = [pixel](int n) { return static_cast<float>(pixel >> 8 * n & 0xff) / 255; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

Batcher::Batcher() : font_(GL_R8, Font::Get().sheetWidth, Font::Get().sheetHeight) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, font_.width, font_.height, GL_RED, GL_UNSIGNED_BYTE,
                  Font::Get().ReadSheet().data());

  // The vertex array keeps the index buffer and the attribute pointers, so Flush need only bind it
  // again.
  glBindVertexArray(layout_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Id());
  GLuint location = 0;
  std::size_t offset = 0;
  // The offsets come to 0, 12, 20, 36 and 52 bytes, which holds only while Vertex is these floats
  // in this order without padding.
  for (const int floats : kFloatsPerInput) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
    offset += floats * sizeof(float);
  }
}

int Batcher::Draw(std::span<const Quad* const> quads, Vec2 pixels) {
  const std::vector<Item> items = InDrawingOrder(quads);
  // Opaque items are sorted to the front, so the first one tells whether there are any. Enter
  // comes before the clear, since glClear leaves depth alone while depth writes are off. Without
  // opaque quads everything is InFront and ignores depth.
  if (!items.empty() && items.front().pass == Pass::Opaque) {
    Enter(Pass::Opaque);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  int calls = 0;
  for (const Item& item : items) {
    // A full atlas ends the batch early: quads already appended still point at its texels, so they
    // are drawn before it is cleared. A quad that does not fit even then is left out.
    if (Append(item, pixels)) continue;
    calls += Flush();
    atlas_.Clear();
    Append(item, pixels);
  }
  calls += Flush();
  Enter(Pass::InFront);
  return calls;
}

// Depth counts the opaque quads so far. For opaque A, blended b, opaque C, blended d, the depths
// are 1, 1, 2, 2; with Append's half step b lies at 1.5, over A and under C. Opaque quads beyond
// kDepths join the blended ones, which keep their given order.
std::vector<Batcher::Item> Batcher::InDrawingOrder(std::span<const Quad* const> quads) {
  std::vector<Item> items;
  std::vector<Item> blended;
  for (const Quad* quad : quads) {
    const auto depth = static_cast<int>(items.size());
    if (quad->IsOpaque() && depth < kDepths) {
      items.push_back({quad, Pass::Opaque, ShaderOf(*quad, true), depth + 1});
    } else {
      blended.push_back({quad, Pass::Behind, ShaderOf(*quad, false), depth});
    }
  }
  // Nothing opaque comes after these, so they can skip the depth test.
  for (Item& item : blended) {
    if (item.depth == std::ssize(items)) item.pass = Pass::InFront;
  }
  // Nearest first, so that the depth test rejects hidden pixels early. The stable sort keeps that
  // order within each shader.
  std::ranges::reverse(items);
  std::ranges::stable_sort(items, {}, &Item::shader);
  items.insert(items.end(), blended.begin(), blended.end());
  return items;
}

void Batcher::Enter(Pass pass) {
  Gl::SetBlending(pass != Pass::Opaque);
  (pass == Pass::InFront ? glDisable : glEnable)(GL_DEPTH_TEST);
  glDepthMask(pass == Pass::Opaque);
}

// Returns false before any vertex or batch is added, so Draw can safely try the same item again.
bool Batcher::Append(const Item& item, Vec2 pixels) {
  const Quad& quad = *item.quad;
  const bool isFlat = item.shader == Shader::Flat;
  const std::optional<Vec2> place = quad.tile && !isFlat ? atlas_.Place(*quad.tile) : Vec2(0);
  const std::optional<Vec2> maskPlace = quad.mask ? atlas_.Place(*quad.mask) : Vec2(0);
  if (!place || !maskPlace) return false;

  const Vec2 texel = 1.0f / (quad.tile ? atlas_.GetTexture() : font_).Size();
  // Added colour stops at white, which for a fading picture is as bright as it is opaque.
  std::array extra{quad.add.r, quad.add.g, quad.add.b, quad.add == Color::Clear() ? 1 : quad.color.a};
  if (quad.kind == Quad::Kind::Glyph) extra = {quad.edge.x, quad.edge.y};
  if (quad.mask) {
    const Vec2 least = *maskPlace * texel;
    const Vec2 most = (*maskPlace + Vec2(quad.mask->storedWidth, quad.mask->storedHeight)) * texel;
    extra = {least.x, least.y, most.x, most.y};
  }

  // Flat samples no texture, so the tile's one colour goes into the tint here.
  const Color color = quad.tile && isFlat ? quad.color * Unpacked(quad.tile->color) : quad.color;
  // A blended quad lies half a step nearer than the last opaque one before it.
  const float z =
      1 - (static_cast<float>(item.depth) + (item.pass == Pass::Opaque ? 0 : 0.5f)) * (2.0f / (kDepths + 1));
  const auto& [least, most] = quad.texels;
  const std::array texels{least, Vec2(most.x, least.y), Vec2(least.x, most.y), most};
  for (std::size_t i = 0; i < kCorners; ++i) {
    vertices_.push_back({Vec3(quad.corners[i] * 2.0f / pixels - 1.0f, z), (*place + texels[i]) * texel, color, extra,
                         (*maskPlace + quad.maskTexels[i]) * texel});
  }
  Count(item);
  return true;
}

// Only the last batch can grow, which preserves the drawing order. Added can serve a Plain quad
// because Append gives it no added colour and a cap of 1; the reverse would lose the added colour.
void Batcher::Count(const Item& item) {
  // Adding nothing is cheaper than a new batch for each figure that flashes.
  const auto serves = [&](const Batch& batch) {
    return batch.pass == item.pass &&
           (batch.shader == item.shader || (batch.shader == Shader::Added && item.shader == Shader::Plain));
  };
  if (batches_.empty() || !serves(batches_.back())) batches_.push_back({item.pass, item.shader});
  ++batches_.back().quads;
}

// Uploads all vertices at once, then makes one draw call per batch and returns their number. The
// layout is bound first because ProvideIndices fills the index buffer that belongs to it.
int Batcher::Flush() {
  if (batches_.empty()) return 0;
  glBindVertexArray(layout_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(vertices_))), vertices_.data(), GL_STREAM_DRAW);
  ProvideIndices(vertices_.size() / kCorners);

  std::size_t drawn = 0;
  for (const Batch& batch : batches_) {
    Enter(batch.pass);
    Use(batch.shader);
    glDrawElements(GL_TRIANGLES, batch.quads * static_cast<int>(kQuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(drawn * sizeof(kQuadIndices)));
    drawn += batch.quads;
  }
  const auto calls = static_cast<int>(batches_.size());
  vertices_.clear();
  batches_.clear();
  return calls;
}

void Batcher::Use(Shader shader) {
  if (!programs_.contains(shader)) {
    programs_.try_emplace(shader, kVertexShader, kFragmentPreamble + ("void main() {" + FragmentBody(shader) + '}'));
  }
  glUseProgram(programs_.at(shader).Id());
  glBindTexture(GL_TEXTURE_2D, shader == Shader::Glyph ? font_.Id() : atlas_.GetTexture().Id());
}

// Indices never depend on the quads' contents, so they are rebuilt only to grow, and to double the
// need: 100 quads index 200, and the next rebuild comes at 201. The third quad gets 8, 9, 10, 10,
// 9, 11.
void Batcher::ProvideIndices(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  indexedQuads_ = 2 * quads;
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < indexedQuads_ * kCorners; first += kCorners) {
    for (const GLuint corner : kQuadIndices) indices.push_back(first + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(), GL_STATIC_DRAW);
}
