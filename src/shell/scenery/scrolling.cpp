// Slides the sky panel's images and the tiled strips.
#include "shell/scenery/scrolling.h"

#include "engine/scene/fields.h"
#include "shell/game.h"

namespace {

// Moves scenery by the game's scroll value. One component shifts the textures of four images, each
// at its own pace, and the other slides a strip of three sprite copies and wraps it after one
// tile. Both work out the position afresh from the total scroll each frame, so no error builds up.
struct Layer {
  std::string_view child;
  float pace;
  float offsetY;
};

// The row number is also the index into `images_`, so there may be no more rows than that array
// holds.
constexpr auto kLayers =
    std::to_array<Layer>({{"Sky", 0, 0}, {"Mountains", 0.4f, 0}, {"Hills", 0.7f, -0.0008f}, {"Path", 1, 0}});
constexpr float kImageWidthsPerScroll = 0.1f;

// The copies overlap a little, so that no seam shows.
constexpr float kTileOverlap = 0.999f;

}  // namespace

void Parallax::OnCreate() {
  Comp::OnCreate();
  for (std::size_t i = 0; i < kLayers.size(); ++i) images_[i] = &Object().Child(kLayers[i].child).Require<Image>();
}

void Parallax::OnFrame() {
  for (std::size_t i = 0; i < kLayers.size(); ++i) {
    images_[i]->textureOffset = {game->scroll * kLayers[i].pace * kImageWidthsPerScroll, kLayers[i].offsetY};
  }
}

void ScrollPiece::Load(Fields& fields) { fields.Read("scrollmod", scrollmod); }

void ScrollPiece::OnCreate() {
  Comp::OnCreate();
  auto& original = Object().Require<SpriteRenderer>();
  // Without a sprite the width stays 0, and OnFrame then leaves the copies alone.
  if (original.sprite) width = original.sprite->Size().x * kTileOverlap;
  for (Ref<SceneObject>& copy : copies_) {
    copy = &SceneObject::Create("scrollpiece newsprite");
    copy->SetParent(&Object(), Keep::Local);
    copy->layer = Object().layer;
    copy->Add<SpriteRenderer>().sprite = original.sprite;
  }
  Place(0);
  G::SafeDestroy(original);
}

void ScrollPiece::OnFrame() {
  if (width <= 0) return;
  const float travelled = game->scroll * scrollmod;
  // Rounding down keeps the shift from 0 up to one width, for negative travel too. With a width of
  // 5, a travel of 12 gives 2, and so does -3. The copies then stand at -7, -2 and 3.
  Place(travelled - width * std::floor(travelled / width));
}

void ScrollPiece::Place(float shift) {
  float x = -width - shift;
  for (const Ref<SceneObject>& copy : copies_) copy->position = {std::exchange(x, x + width), 0, 0};
}
