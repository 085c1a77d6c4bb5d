// A round picture button of the inventory and the perks menu.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/registry.h"
#include "toolkit/comp.h"
#include "toolkit/handlers.h"

class CircleCollider;
class CornerSelection;
class MultiLineText;
class SpriteRenderer;

namespace G {
struct GenType;
struct SkinType;
}  // namespace G

// What a button shows. The picture is the first that is set of `genType`, `spritePath` and the head of `skin`.
struct InventoryOption {
  std::string label;
  std::string spritePath;
  const G::GenType* genType = nullptr;
  const G::SkinType* skin = nullptr;
  float angle = 0;
  bool cyan = false;

  // The arrow that buys the next level or rank.
  static InventoryOption Upgrade();
};

class InventoryButton : public Comp {
 public:
  static inline Registry<InventoryButton> all;

  // On a new root object. It is built by StartNow, or else on its first frame.
  static InventoryButton& Create(const InventoryOption& option);
  static void DestroyAll();

  std::string label;
  std::string spritePath;
  const G::GenType* genType = nullptr;
  const G::SkinType* skin = nullptr;
  float angle = 0;
  Color color;
  G::callback ontap;

  Ref<SpriteRenderer> round;
  Ref<SpriteRenderer> icon;  // null when there is nothing to show
  Ref<SpriteRenderer> lockIcon;
  Ref<CircleCollider> circ;
  Ref<MultiLineText> labelText;
  Ref<CornerSelection> corn;

  void StartNow();
  void FlyTo(Vec3 destination);

  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  bool Selected() const;
  void SetSelected(bool selected);
  bool BlackAndWhite() const { return blackandwhite_; }
  void SetBlackAndWhite(bool blackAndWhite);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTap(Touch touch) override;
  void OnDestroyNow() override;

 private:
  void CreateIcon();
  void CreateLabel();

  bool started_ = false;
  bool locked_ = false;
  bool blackandwhite_ = false;
};
