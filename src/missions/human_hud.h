// The player's hearts, ammunition and weapon, in the top left corner.
#pragma once

#include <map>

#include "toolkit/comp.h"

class HumanHudProgBar;
class SpriteArray;
class SpriteRenderer;

namespace G {
struct GenType;
}  // namespace G

// It works nothing out for itself: the player pushes every value.
class HumanHud : public Comp {
 public:
  static inline Ref<HumanHud> instance;

  Ref<SpriteArray> hearts;
  Ref<SpriteArray> bullets;
  Ref<HumanHudProgBar> humanProgBar;
  Ref<SpriteRenderer> roundIcon;
  Ref<SpriteRenderer> currgentypeIcon;
  Vec3 pos0;

  // The values last given.
  int prevNumHearts = -1;
  int prevMaxHearts = -1;
  int prevNumBullets = -1;
  int prevMaxBullets = -1;

  bool updateBullets = false;  // a redraw is due, from `nextBullets` on
  float nextBullets = 0;

  void NumHearts(int n, int max, bool force = false);
  void NumHearts_Final();

  // Also hides the charge bar. Unless forced, the row is redrawn at most ten times a second.
  void NumBullets(int n, int max, bool force = false);
  void NumBullets_Final();

  // Shows the charge bar in place of the bullets, until the next NumBullets.
  void Charge(float t);

  const G::GenType* CurrGenTypeForIcon() const { return currgentype_; }
  void SetCurrGenTypeForIcon(const G::GenType* type);

  // A burst at the last full heart.
  void PeffLastHeart();

  void GoAway();
  void ComeBack();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyNow() override;

 private:
  SpriteRenderer& IconOf(const G::GenType& type);

  const G::GenType* currgentype_ = nullptr;
  std::map<const G::GenType*, Ref<SpriteRenderer>> genTypes_;
};
