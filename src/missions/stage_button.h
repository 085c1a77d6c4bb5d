// One mission's node on the mission map.
#pragma once

#include <string>
#include <vector>

#include "toolkit/comp.h"

class MaskedRoundButton;

namespace G {
struct QuestType;
}  // namespace G

class StageButton : public Comp {
 public:
  std::string questTypeName;            // a key of G::dicQuests
  const G::QuestType* quest = nullptr;  // null for an unknown key
  Ref<MaskedRoundButton> masked;
  std::vector<Ref<StageButton>> parents;  // must be complete first

  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  void CheckLock();
  void Tap(Comp& button);

  void Load(Fields& fields) override;  // "questTypeName"
  void OnCreate() override;

 private:
  bool locked_ = false;
};
