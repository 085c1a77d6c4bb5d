// Turns an SVG file into pictures: one for a sprite, several for a figure's skin.
#pragma once

#include <array>
#include <string>
#include <vector>

// Drawings and skeletons are written in SVG pixels, and the game counts in units.
inline constexpr double kPixelsPerUnit = 100;

struct BakedPicture {
  bool isPiece = false;
  std::string name;           // a piece's id, or the path that a group asks to be a sprite at
  std::array<float, 4> area;  // left, bottom, right and top, in units about the pivot
  std::string tiles;
};

enum class DrawingKind { Sprite, Scenery, Skin };

// Throws the reason when the drawing is bad.
std::vector<BakedPicture> BakeDrawing(const std::string& svg, DrawingKind kind);
