// Finds a node's mission, and locks it until its parents are complete.
#include "missions/stage_button.h"

#include <algorithm>

#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "engine/scene/fields.h"
#include "missions/menu_parts.h"
#include "missions/missions.h"
#include "shell/dev/jx_debug.h"
#include "toolkit/buttons.h"

// Ties a map node to its mission. Load has to come before OnCreate, which looks the quest up by
// the name just read and sends taps on the round button to Missions, locked or not. CheckLock then
// derives the lock from the parents' quests.
void StageButton::Load(Fields& fields) { fields.Read("questTypeName", questTypeName); }

void StageButton::OnCreate() {
  Comp::OnCreate();
  quest = G::FindQuest(questTypeName);
  masked = &Object().Require<MaskedRoundButton>();
  masked->ontap = [this](Comp& button) { Tap(button); };
  masked->CustomIcon(kStarSprite, 0.45f, 0, /*masked=*/false);
}

void StageButton::Tap(Comp& /*button*/) {
  if (Missions::instance) Missions::instance->Show(this);
}

// One unfinished parent is enough to lock the node. A parent without a quest never does, and a
// node without parents comes out unlocked.
void StageButton::CheckLock() {
  if (!quest) return;
  const auto unfinished = [](const Ref<StageButton>& parent) {
    return parent->quest && !SaveData::instance->QuestCompletedAll(parent->quest);
  };
  SetLocked(!JxDebug::instance->allmissions && std::ranges::any_of(parents, unfinished));
}

void StageButton::SetLocked(bool locked) {
  locked_ = locked;
  if (locked && masked) ShowLock(*masked);
}
