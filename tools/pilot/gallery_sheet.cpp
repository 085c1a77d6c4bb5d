// Borrows the game's main camera for each cell.
#include "pilot/gallery_sheet.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "shell/game.h"

namespace {

constexpr int kChannels = 4;
constexpr float kLabelPixels = 17;
constexpr float kLabelDepth = -1000;

// Neighbouring cells differ a little. Ink, white icons and glows all show on both.
constexpr std::array<Color, 2> kBackgrounds{{{0.36f, 0.35f, 0.45f}, {0.32f, 0.31f, 0.41f}}};

// The scale turns the text's units into pixels of the cell, so labels come out equally large
// whatever the camera's half height. `corner` is the lower left of the cell in world units.
Text& Label(std::string_view words, Vec2 corner, float unitsPerPixel) {
  SceneObject& object = SceneObject::Create("label");
  object.position = Vec3(corner, kLabelDepth);
  object.scale = Vec3(unitsPerPixel);
  auto& text = object.Add<Text>();
  text.text = fmt::format(" {}", words);
  text.align = TextAnchor::LowerLeft;
  text.lineHeight = kLabelPixels;
  text.shadows = {{Color::Black(), {1, -1}}};
  return text;
}

// Copies row by row, as the page is wider than the cell. Nothing checks the bounds, so the page
// must have room for the cell at that place.
void Paste(const Picture& cell, Picture& page, int left, int top) {
  const std::ptrdiff_t row = std::ptrdiff_t{cell.width} * kChannels;
  for (std::ptrdiff_t y = 0; y < cell.height; ++y) {
    std::copy_n(cell.rgba.begin() + y * row, row, page.rgba.begin() + ((top + y) * page.width + left) * kChannels);
  }
}

}  // namespace

// Only hides things: the objects live on and stay registered. What is created afterwards shows, so
// call this before staging anything.
void ClearStage() {
  for (Drawable& drawable : Drawable::drawables) drawable.SetEnabled(false);
}

Sheet::Sheet(const std::filesystem::path& folder, std::string_view name, const Grid& grid)
    : stem_(folder / name), grid_(grid) {}

void Sheet::Add(std::string_view label, Vec2 centre, float halfHeight) {
  const auto index = static_cast<int>(cells_.size());
  Camera& camera = *Game::instance->maincam;
  camera.Object().position = Vec3(centre, 0);
  camera.halfHeight = halfHeight;
  // Adding row and column gives a chequered pattern. With four columns, cell 4 lies below cell 0
  // and gets 0 + 1, the other colour, where the index alone would give stripes.
  camera.background = kBackgrounds[(index % grid_.columns + index / grid_.columns) % kBackgrounds.size()];

  const Vec2 pixels(grid_.cellWidth, grid_.cellHeight);
  // A half height of 1.75 in a cell 280 pixels high makes 0.0125 units to a pixel.
  const float unitsPerPixel = 2 * halfHeight / pixels.y;
  Text& text = Label(label, centre - pixels * (unitsPerPixel / 2), unitsPerPixel);
  cells_.push_back(Engine::Current().GetRenderer().Capture(grid_.cellWidth, grid_.cellHeight));
  // Several cells may be taken of one stage, and this label must not show in the next.
  text.SetEnabled(false);
  if (index + 1 == grid_.columns * grid_.rowsPerPage) WritePage();
}

// Writes a last page that is only partly filled. Without this call its cells would be lost, since
// Add writes full pages only.
void Sheet::Finish() {
  if (!cells_.empty()) WritePage();
}

void Sheet::WritePage() {
  const auto count = static_cast<int>(cells_.size());
  // The rows are rounded up, so 13 cells in four columns make a page of four rows. Places left
  // over stay zero, which is transparent.
  Picture page{grid_.columns * grid_.cellWidth, (count + grid_.columns - 1) / grid_.columns * grid_.cellHeight};
  page.rgba.resize(static_cast<std::size_t>(page.width) * page.height * kChannels);
  for (int i = 0; i < count; ++i) {
    Paste(cells_[i], page, i % grid_.columns * grid_.cellWidth, i / grid_.columns * grid_.cellHeight);
  }
  cells_.clear();
  const std::string file = fmt::format("{}-{}.png", stem_.string(), ++pages_);
  if (!page.SavePng(file)) throw std::runtime_error("cannot write " + file);
}
