// A patient player's fingers.
#include "missions/missions_fixture.h"

#include <algorithm>

#include "engine/render/text.h"
#include "engine/scene/scene.h"
#include "missions/reward_announce.h"
#include "missions/reward_boxes.h"
#include "missions/reward_button.h"
#include "missions/reward_choices.h"

namespace {

// Long enough for a button to have grown to its size.
constexpr float kReactionTime = 0.3f;

}  // namespace

// Starts the game with a prepared save and plays it with taps, waiting for each control to be
// there. StartIn writes the save, launches past the title and returns once the player is free; the
// other helpers need that running game. ReadOnUntil alternates between a condition and the tap
// that NextToTap suggests, and AcceptMission builds on it to get from an offer to the fight.
void MissionsTest::Launch(std::vector<std::string> settings) {
  settings.emplace_back("skipTitle=on");
  Start(std::move(settings));
}

void MissionsTest::StartIn(int town, const std::function<void(SaveData&)>& prepare, std::vector<std::string> settings) {
  WriteSave([&](SaveData& save) {
    save.zone = town;
    // Runs after the zone is set, so a test may override it. The save has to be written before the
    // launch.
    if (prepare) prepare(save);
  });
  Launch(std::move(settings));
  ASSERT_TRUE(pilot->RunUntil(FreeInTown, 20));
}

bool MissionsTest::Shows(std::string_view text) {
  // The whole text must match, and objects whose text is switched off do not count.
  return std::ranges::any_of(Scene::Current().Objects(), [&](const SceneObject* object) {
    const Text* line = object->Get<Text>();
    return line && line->IsRunning() && line->text == text;
  });
}

bool MissionsTest::FreeInTown() {
  const Game& game = *Game::instance;
  // Being in town is not enough: a fade, a script, a run to a set place or a camera looking
  // elsewhere would still swallow or disturb a test's touches.
  return game.intown && !game.fadingToBlack && !Dialog::instance && game.player->canUseControls &&
         !game.player->runningToDest && Controls::instance->joystick->IsRunning() &&
         game.objForCamToFocusOn == &game.player->Object();
}

void MissionsTest::Press(const G::JoyType& row) {
  ASSERT_TRUE(pilot->RunUntil([&] { return ButtonFor(row); }, 10)) << "no button to " << row.name;
  pilot->Run(kReactionTime);
  // The row gives the position of its button on the controls; the wait before it lets the button
  // grow to a size that can be hit.
  pilot->Tap(Controls::instance->joyButtons.at(row.buttonIndex)->Object());
}

void MissionsTest::TapPlayer() {
  pilot->Tap(Game::instance->maincam->WorldToScreen(Vec2(ThePlayer().Center())));
  pilot->Run(1.5f);
}

void MissionsTest::TalkTo(std::string_view name) {
  const Human* character = Human::FindByName(name);
  ASSERT_TRUE(character) << name;
  ThePlayer().MoveTo(character->Object().position + Vec3(-1, 0, 0));
  pilot->Run(1);
  Press(G::joyType_talk);
}

SceneObject* MissionsTest::NextToTap() {
  // Reward screens go before the button to continue. Accept and decline are not in the list, so a
  // question gives null and stays open.
  if (RewardAnnounce::instance) return &RewardAnnounce::instance->Object();
  if (RewardBoxes::instance) return &RewardBoxes::instance->rews.front()->Object();
  if (RewardChoices::instance && !RewardChoices::instance->buttons.empty()) {
    return &RewardChoices::instance->buttons.front()->Object();
  }
  JoystickButton* next = ButtonFor(G::joyType_continue);
  return next ? &next->Object() : nullptr;
}

bool MissionsTest::ReadOnUntil(const std::function<bool()>& done, float seconds) {
  const float deadline = Time::Now() + seconds;
  while (!pilot->RunUntil(done, kReactionTime)) {
    // Checked after a failed wait, so the condition gets at least one chance.
    if (Time::Now() > deadline) return false;
    if (const SceneObject* target = NextToTap()) pilot->Tap(*target);
  }
  return true;
}

void MissionsTest::AcceptMission() {
  // An offer may ask more than once. When the fade has already begun, the loop is passed over.
  while (!Game::instance->fadingToBlack) {
    ASSERT_TRUE(ReadOnUntil([] { return ButtonFor(G::joyType_accept); }));
    Press(G::joyType_accept);
  }
  ASSERT_TRUE(ReadOnUntil([] { return Quest::instance && Quest::instance->beganFight; }));
}

void MissionsTest::BeginMission(const G::QuestType& quest) {
  // The pointer is kept, so the mission must outlive the game that plays it.
  Game::instance->currQuestType = &quest;
  Game::instance->nextbg = quest.bg;
  Game::instance->BeginQuest();
  AcceptMission();
}
