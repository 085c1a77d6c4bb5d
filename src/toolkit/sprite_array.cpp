// Makes the pips of a row, then shows, hides, tints and places them.
#include "toolkit/sprite_array.h"

#include <utility>

#include "toolkit/jx_anim.h"

// Builds an empty and a filled picture for each place in the row, and lets two counts decide which
// of the two shows. ForceStart makes the pictures once and sets both counts to N, and until then
// SetFilled and SetEmpty drop what they are given. A later change of a count goes through
// ShowCounts, which switches the pictures on or off and ends in Recenter, so that a centred row
// closes up around the pips that show.
void SpriteArray::ForceStart() {
  if (std::exchange(fstart_, true)) return;
  for (int i = 0; i < nsprites_; ++i) {
    sprites.push_back({&MakePicture(spritePathEmpty, "empty"), &MakePicture(spritePathFilled, "filled")});
  }
  filled_ = empty_ = nsprites_;
  PlaceAll();
  ShowCounts();
}

void SpriteArray::SetN(int n) {
  nsprites_ = n;
  PlaceAll();
  ShowCounts();
}

void SpriteArray::SetFilled(int count) {
  if (fstart_ && std::exchange(filled_, count) != count) ShowCounts();
}

void SpriteArray::SetEmpty(int count) {
  if (fstart_ && std::exchange(empty_, count) != count) ShowCounts();
}

// ShowCounts leaves colours alone, so pips that a larger N brings into use keep their old colour
// until this runs again.
void SpriteArray::SetTinted(int count) {
  ntinted_ = count;
  for (int i = 0; i < InUse(); ++i) {
    sprites[i].empty->color = sprites[i].filled->color = count < 0 || i < count ? tint : grayed;
  }
}

void SpriteArray::Recenter() {
  if (!center) return;
  const int shown = std::min(std::max(empty_, filled_), InUse());
  for (int i = 0; i < shown; ++i) Place(i, shown);
}

const SpriteArray::Sprite* SpriteArray::SpriteByIndex(int k) const {
  return k >= 0 && k < std::ssize(sprites) ? &sprites[k] : nullptr;
}

void SpriteArray::SpasmLastFilled() {
  if (const Sprite* pip = SpriteByIndex(filled_ - 1)) JxAnim::Apply(pip->filled->Object(), "JellyTap");
}

void SpriteArray::OnCreate() {
  Comp::OnCreate();
  Object().name = "spriteArray";
}

SpriteRenderer& SpriteArray::MakePicture(const std::string& path, std::string name) {
  SceneObject& obj = CreateSpriteAsChildObject(path);
  obj.name = std::move(name);
  obj.layer = Object().layer;
  obj.scale = {scale, scale, 1};
  auto& renderer = obj.Require<SpriteRenderer>();
  renderer.color = tint;
  return renderer;
}

void SpriteArray::Place(int index, int rowLength) {
  const auto place = static_cast<float>(index);
  // With a gap of 2, a centred row of 4 has its middle at 1.5, and its pips stand at -3, -1, 1 and
  // 3.
  const float middle = center ? static_cast<float>(rowLength - 1) / 2 : 0;
  const Sprite& pip = sprites[index];
  pip.empty->Object().position = pip.filled->Object().position = {gap * (place - middle), 0, place * dz};
}

void SpriteArray::PlaceAll() {
  for (int i = 0; i < std::ssize(sprites); ++i) Place(i, nsprites_);
}

void SpriteArray::ShowCounts() {
  for (int i = 0; i < std::ssize(sprites); ++i) {
    const bool inUse = i < nsprites_;
    sprites[i].filled->Object().SetActive(inUse && i < filled_);
    // With 5 in use, 2 filled and 4 empty, pips 0 and 1 show filled, 2 and 3 show empty, and the
    // last shows nothing.
    sprites[i].empty->Object().SetActive(inUse && i >= filled_ && i < empty_);
  }
  Recenter();
}

int SpriteArray::InUse() const { return std::min(nsprites_, static_cast<int>(sprites.size())); }
