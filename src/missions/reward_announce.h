// The full-screen announcement that hands over one reward.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/comp.h"

class BlackFade;
class MultiLineText;
class Player;
class SpriteRenderer;
class Tapper;

namespace G {
struct GenType;
}  // namespace G

class RewardAnnounce : public Comp {
 public:
  static inline Ref<RewardAnnounce> instance;

  // Coins and stars carry their number in the row's `amount`, which is read on the first frame.
  static RewardAnnounce& Create(const G::GenType& reward);

  const G::GenType* lootType = nullptr;
  int amount = 0;
  Ref<SpriteRenderer> icon;
  Ref<BlackFade> fade;
  Ref<SceneObject> dustSphere;
  Ref<SceneObject> unlockAura;
  Ref<MultiLineText> label1;  // the headline
  Ref<MultiLineText> label2;  // the name or the amount
  Ref<MultiLineText> label3;  // the hint to tap
  Ref<Player> player;
  float nextCanTap = 0;
  bool closed = false;

  void OnTapBlackFade(Tapper& tapper);
  void Close();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

 private:
  void CreateDimmer();
  void Grant();
  void CreateIcon();
  void CreateLabels();
  void Celebrate();
  void Firework();
  void FireworkCluster();
  void Launch(std::string_view variant);
};
