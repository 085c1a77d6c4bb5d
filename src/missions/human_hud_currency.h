// The player's stars and coins, under the heads-up display.
#pragma once

#include "toolkit/comp.h"

class IconAmount;

class HumanHudCurrency : public Comp {
 public:
  static inline Ref<HumanHudCurrency> instance;

  Ref<IconAmount> amount1;  // stars
  Ref<IconAmount> amount2;  // coins
  Vec3 pos0;

  void UpdateAmounts();

  // Hides the stars in a town that restricts upgrades.
  void Check();

  void GoAway();
  void ComeBack();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyNow() override;

 private:
  void Adopt(IconAmount& amount);
};
