// Cuts pictures into the quads of their tiles, and leaves out what is off screen.
#include "engine/render/draw_list.h"

#include <glm/common.hpp>

#include "engine/render/font.h"
#include "engine/render/tiled_picture.h"

namespace {

// Turns stamps, glyphs and lines into quads measured in target pixels. Begin must come first,
// since it sets the frame from world to pixels and opens the first run; the adding methods then
// work out corners and hand each quad to Push, which drops it when off screen. A run is a stretch
// of quads_ at one depth, and Sorted orders whole runs, not single quads. The pointers that Sorted
// returns lead into quads_, so they hold only until the list is added to or begun again.
constexpr float kFaintest = 0.5f / 255;
constexpr float kLinePixels = 1.5f;

std::array<Vec2, 4> CornersOf(const Rect& rect, const Affine& frame) {
  return {frame.Point(rect.min), frame.Point(Vec2(rect.max.x, rect.min.y)), frame.Point(Vec2(rect.min.x, rect.max.y)),
          frame.Point(rect.max)};
}

Rect BoundsOf(const std::array<Vec2, 4>& p) {
  return {glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3])), glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]))};
}

Rect RectOf(const Tile& tile) { return {Vec2(tile.x, tile.y), Vec2(tile.x + tile.width, tile.y + tile.height)}; }

Color Premultiplied(Color color, Blend blend = Blend::Alpha) {
  const float alpha = std::min(color.a, 1.0f);
  // Blending keeps one minus alpha of the background, so an alpha of 0 keeps it whole and adds the
  // colour. Half-transparent (1, 0.5, 0) becomes (0.5, 0.25, 0) with alpha 0.5, or with alpha 0
  // for Blend::Add.
  return {color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Add ? 0 : alpha};
}

// False too for a frame that holds a NaN.
bool HasArea(const Affine& frame) {
  return std::abs(frame.xAxis.x * frame.yAxis.y - frame.xAxis.y * frame.yAxis.x) > kTiny;
}

// From the pixels of a level, y down, to the picture's units.
Affine LevelFrame(const Rect& area, const Baked::Level& level) {
  const Vec2 pixel = area.Size() / Vec2(level.width, level.height);
  return {{pixel.x, 0}, {0, -pixel.y}, 1, {area.min.x, area.max.y, 0}};
}

}  // namespace

Rect Quad::Bounds() const { return BoundsOf(corners); }

bool Quad::IsOpaque() const { return kind == Kind::Picture && tile->opaque && color.a >= 1; }

void DrawList::Begin(const Rect& visible, Vec2 pixels) {
  const Vec2 scale = pixels / glm::max(visible.Size(), Vec2(kTiny));
  toScreen_ = {{scale.x, 0}, {0, scale.y}, 1, Vec3(-visible.min * scale, 0)};
  screen_ = {Vec2(0), pixels};
  quads_.clear();
  // One empty run at depth 0 is there from the start, so runs_.back() is valid even before
  // SetDepth.
  runs_.assign(1, {});
}

void DrawList::SetDepth(float z) {
  if (runs_.back().first == runs_.back().end) runs_.pop_back();
  // A NaN has no place in an ordering and would break the sort in Sorted, so it counts as 0.
  runs_.push_back({std::isnan(z) ? 0 : z, quads_.size(), quads_.size()});
}

void DrawList::Push(const Quad& quad) {
  if (!quad.Bounds().Overlaps(screen_)) return;
  quads_.push_back(quad);
  runs_.back().end = quads_.size();
}

void DrawList::Add(const Stamp& stamp) {
  const Rect& area = stamp.picture.Area();
  const Affine frame = toScreen_ * stamp.frame;
  // Alpha below half a step of an 8-bit channel would not show. Written as a negated comparison,
  // the test also turns away a NaN.
  if (!(stamp.color.a > kFaintest) || !HasArea(frame) || !BoundsOf(CornersOf(area, frame)).Overlaps(screen_)) return;

  const Baked::Level& level = stamp.picture.LevelFor(std::max(glm::length(frame.xAxis), glm::length(frame.yAxis)));
  const Affine toUnits = LevelFrame(area, level);
  const Affine toPixels = frame * toUnits;
  Rect window{Vec2(-INFINITY), Vec2(INFINITY)};
  if (stamp.window) {
    // Level pixels count downwards, so the window's top edge, its max.y, gives the smaller y here.
    window = {Vec2(toUnits.LocalPoint({stamp.window->min.x, stamp.window->max.y, 0})),
              Vec2(toUnits.LocalPoint({stamp.window->max.x, stamp.window->min.y, 0}))};
  }

  Quad quad{.color = Premultiplied(stamp.color, stamp.blend)};
  quad.add = (stamp.add * std::min(stamp.color.a, 1.0f)).WithAlpha(0);
  for (const Tile& tile : stamp.picture.TilesOf(level)) {
    const Rect whole = RectOf(tile);
    const Rect part{glm::max(whole.min, window.min), glm::min(whole.max, window.max)};
    if (part.min.x >= part.max.x || part.min.y >= part.max.y) continue;
    // Stored pixels per level pixel: a tile 64 wide but stored 32 wide gives 0.5, so a cut at
    // level pixel 16 falls on texel 8.
    const Vec2 stored = Vec2(tile.storedWidth, tile.storedHeight) / whole.Size();
    quad.corners = CornersOf(part, toPixels);
    quad.tile = &tile;
    quad.texels = {(part.min - whole.min) * stored, (part.max - whole.min) * stored};
    Push(quad);
  }
}

// Each quad of the picture is drawn once through each quad of the mask that it meets.
void DrawList::AddMasked(const Stamp& stamp, const Stamp& mask) {
  const std::size_t first = quads_.size();
  const auto quadsOf = [&](const Stamp& source) {
    Add(source);
    std::vector<Quad> added(quads_.begin() + static_cast<std::ptrdiff_t>(first), quads_.end());
    // Add has put the quads in the list as usual; this takes them out again and shortens the run
    // to match, so only the masked ones remain in the end.
    quads_.resize(runs_.back().end = first);
    return added;
  };
  const std::vector<Quad> shown = quadsOf(stamp);
  for (const Quad& hole : quadsOf(mask)) {
    const Vec2 size = hole.texels.Size();
    const auto& [origin, across, down, opposite] = hole.corners;
    const Affine fromTexels{(across - origin) / size.x, (down - origin) / size.y, 1, Vec3(origin, 0)};
    for (Quad quad : shown) {
      // The quad is not cut to the mask's outline, so its mask texels may lie outside the mask's
      // tile.
      if (!quad.Bounds().Overlaps(hole.Bounds())) continue;
      quad.kind = Quad::Kind::Masked;
      quad.mask = hole.tile;
      std::ranges::transform(quad.corners, quad.maskTexels.begin(),
                             [&](Vec2 corner) { return Vec2(fromTexels.LocalPoint(Vec3(corner, 0))); });
      Push(quad);
    }
  }
}

void DrawList::AddGlyph(const Glyph& glyph, const Affine& frame, Color color, float swell) {
  const Font& font = Font::Get();
  const Affine toPixels = toScreen_ * frame;
  if (!(color.a > kFaintest) || !HasArea(toPixels)) return;

  // The edge fades over one pixel, all of which must lie within the reach of the distance field.
  const float pixelsPerLine = (glm::length(toPixels.xAxis) + glm::length(toPixels.yAxis)) / 2;
  const float fade = std::min(0.5f / pixelsPerLine, font.spread);
  // Together swell and fade stay within the spread, beyond which the sheet's values no longer
  // change.
  swell = std::min(swell, font.spread - fade);
  const Rect shown{glyph.ink.min - (swell + fade), glyph.ink.max + (swell + fade)};
  const Vec2 toSheet(font.linePixels, -font.linePixels);
  // Maps the sheet's middle value to half coverage. With spread 0.1, fade 0.02 and no swell, gain
  // is 5 and the offset -2: 0.4 gives 0, 0.5 gives 0.5 and 0.6 gives 1.
  const float gain = font.spread / fade;
  Push({.corners = CornersOf(shown, toPixels),
        .kind = Quad::Kind::Glyph,
        .color = Premultiplied(color),
        .texels = {glyph.pen + shown.min * toSheet, glyph.pen + shown.max * toSheet},
        .edge = {gain, (1 - gain + swell / fade) / 2}});
}

void DrawList::AddLine(Vec2 from, Vec2 to, Color color) {
  const Vec2 start = toScreen_.Point(from);
  const Vec2 end = toScreen_.Point(to);
  // Half the width, at right angles to the line. It is taken in pixels, so zoom does not change
  // the thickness.
  const Vec2 side = Normalized(Vec2(start.y - end.y, end.x - start.x)) * (kLinePixels / 2);
  Push({{start - side, end - side, start + side, end + side}, Quad::Kind::Line, Premultiplied(color)});
}

std::vector<const Quad*> DrawList::Sorted() {
  // The greatest z is farthest and comes first; being stable, the sort keeps runs of equal depth
  // in the order they were added.
  std::ranges::stable_sort(runs_, std::greater(), &Run::z);
  std::vector<const Quad*> sorted;
  sorted.reserve(quads_.size());
  for (const Run& run : runs_) {
    for (std::size_t i = run.first; i < run.end; ++i) sorted.push_back(&quads_[i]);
  }
  return sorted;
}
