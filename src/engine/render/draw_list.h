// What one camera sees, as quads in the pixels of its picture.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

struct Glyph;
struct Tile;
class TiledPicture;

struct Quad {
  enum class Kind { Picture, Masked, Glyph, Line };

  // Pixels from the bottom left. They show the texels' (min x, min y), (max x, min y), (min x, max y) and (max, max).
  std::array<Vec2, 4> corners;
  Kind kind = Kind::Picture;
  Color color;  // premultiplied, so that an alpha of 0 adds light
  Color add = Color::Clear();

  // Within the tile's stored pixels, or for a glyph within the font's sheet.
  const Tile* tile = nullptr;
  Rect texels;

  // Kind::Masked: where each corner falls within the mask's tile.
  const Tile* mask = nullptr;
  std::array<Vec2, 4> maskTexels;

  // Kind::Glyph: coverage is the sheet's value times x, plus y.
  Vec2 edge;

  Rect Bounds() const;

  // Nothing shows through it.
  bool IsOpaque() const;
};

// A picture, and how to draw it.
struct Stamp {
  const TiledPicture& picture;
  Affine frame;  // from its units to the world
  Color color;
  Color add = Color::Clear();
  Blend blend = Blend::Alpha;

  // The part of it to draw, when not all.
  std::optional<Rect> window;
};

class DrawList {
 public:
  // Starts afresh, for a picture of that many pixels which shows that part of the world.
  void Begin(const Rect& visible, Vec2 pixels);

  // What is added from now on lies at that depth, each thing over the one before.
  void SetDepth(float z);

  void Add(const Stamp& stamp);
  void AddMasked(const Stamp& stamp, const Stamp& mask);

  // `frame` has the pen as its origin and the line's height as its unit. `swell` thickens the glyph on every side.
  void AddGlyph(const Glyph& glyph, const Affine& frame, Color color, float swell);
  void AddLine(Vec2 from, Vec2 to, Color color);

  // Far to near.
  std::vector<const Quad*> Sorted();

 private:
  struct Run {
    float z = 0;
    std::size_t first = 0;
    std::size_t end = 0;
  };

  void Push(const Quad& quad);

  Affine toScreen_;
  Rect screen_;
  std::vector<Quad> quads_;
  std::vector<Run> runs_;
};
