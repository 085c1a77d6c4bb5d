// The board on which the player spends skill points on perks, and takes them back.
#pragma once

#include <vector>

#include "toolkit/comp.h"

class BlackFade;
class IconAmount;
class InventoryButton;
class MaskedRoundButton;
class MultiLineText;
class SpriteArray;
class Tapper;
struct InventoryOption;

namespace G {
struct PerkType;
}  // namespace G

class Perks : public Comp {
 public:
  static inline Ref<Perks> instance;

  std::vector<Ref<MaskedRoundButton>> rounds;
  Ref<MaskedRoundButton> currmask;  // the selected one
  Ref<BlackFade> blackFade;
  Ref<Tapper> closebutton;
  Ref<MultiLineText> label1;  // the name
  Ref<MultiLineText> label2;  // the description
  Ref<SpriteArray> stars;     // the rank
  Ref<IconAmount> amount1;    // unspent skill points
  Ref<InventoryButton> b_upgrade;
  Ref<InventoryButton> b_downgrade;

  // Brings the screen and the player up to date with the ranks.
  void Check();

  void OnTapRound(Comp& slot);
  void OnTapOption(Comp& button);
  void TapClose(Tapper& tapper);

  InventoryButton& CreateOption(const InventoryOption& option);
  void CreateUpgradeButton();
  void CreateDownButton();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyNow() override;

 private:
  void AddSlot(const G::PerkType& perk);
  void CreateReadouts();
  void ShowPerk(const G::PerkType& perk);
};
