// The card that offers a mission and shows its rewards.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "toolkit/comp.h"

class RewardButton;

namespace G {
struct Reward;
}  // namespace G

class Popup : public Comp {
 public:
  static inline Ref<Popup> instance;

  Ref<SceneObject> canvas;
  Ref<SceneObject> title;
  Ref<SceneObject> subtitle;
  Ref<SceneObject> subtitle2;  // the heading over the rewards
  Ref<SceneObject> desc;
  std::vector<Ref<RewardButton>> rewbuttons;

  void Title(const std::string& text);
  void SubTitle(const std::string& text);
  void Desc(const std::string& text);
  void AddRewards(std::span<const G::Reward> rews);
  void Close();

  void OnCreate() override;
  void OnDestroyNow() override;

 private:
  void AddReward(const G::Reward& reward, float x);
};
