// The screen on which the player picks one reward out of a few.
#pragma once

#include <vector>

#include "toolkit/comp.h"

class BlackFade;
class JxInterp;
class MultiLineText;
class Player;
class RewardButton;

namespace G {
struct GenType;
}  // namespace G

class RewardChoices : public Comp {
 public:
  static inline Ref<RewardChoices> instance;
  static inline const G::GenType* lastRewardChosen = nullptr;

  // With nothing to choose from, the screen closes again before it is ever drawn.
  static RewardChoices& Create(std::vector<const G::GenType*> loots);

  std::vector<const G::GenType*> loots;
  bool announce = true;
  Ref<MultiLineText> label1;  // the title
  Ref<BlackFade> fade;
  std::vector<Ref<RewardButton>> buttons;
  Ref<Player> player;
  bool playerCanUseControls0 = false;
  bool selected = false;

  void Selected(RewardButton& sel);
  void TerpFinish(JxInterp& terp);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyNow() override;

 private:
  void AddButton(const G::GenType& loot, float x);
};
