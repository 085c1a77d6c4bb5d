// Chooses the character whom the player can talk to, and starts and ends the chat.
#include "actors/npc.h"
#include "actors/player.h"
#include "shell/controls.h"

namespace {

constexpr float kScanInterval = 0.1f;
constexpr float kSquaredReach = Player::radToTriggerNPC * Player::radToTriggerNPC;
constexpr float kSquaredSlack = 0.1f;  // keeps the button from flickering at the edge
constexpr float kTalkingDistance = 2.75f;

}  // namespace

void Player::CheckNPC() {
  if (nextNPC >= Time::Now()) return;
  nextNPC = Time::Now() + kScanInterval;
  if (!currNPC) {
    SelectNearestNPC();
  } else if (DistSquared2D(*currNPC) > kSquaredReach + kSquaredSlack) {
    Controls::instance->AsWeapons();
    Deselect();
  }
}

void Player::TalkToNPC() {
  // A chat may end, and drop the selection, inside the call that starts it.
  NPC* partner = currNPC;
  if (!partner) return;
  chatting = true;
  controlledVelocity = {};
  partner->Chat();
  FaceObject(partner->Object());
  const Vec3 there = partner->Object().position;
  RunTo({there.x + (Object().position.x < there.x ? -kTalkingDistance : kTalkingDistance), there.y});
}

void Player::StopTalkingToNPC() {
  chatting = false;
  if (currNPC) {
    lastNPC = currNPC;
    currNPC->StopChatting();
    Deselect();
  }

  // Only once the chat's script has gone, since a line that still waited would keep its buttons.
  Controls::instance->AsWeapons();
}

void Player::SelectNearestNPC() {
  NPC* nearest = nullptr;
  float nearestSquared = kSquaredReach;
  for (NPC& npc : NPC::all) {
    if (!npc.canchat) continue;
    const float squared = DistSquared2D(npc);
    if (&npc == lastNPC && squared > radToForgetNPC * radToForgetNPC) lastNPC = nullptr;
    if (&npc == lastNPC || squared >= nearestSquared) continue;
    nearest = &npc;
    nearestSquared = squared;
  }
  if (!nearest) return;

  radToForgetNPC = 0;
  currNPC = nearest;
  nearest->Highlight(true);
  nearest->Spasm();
  nearest->Grunt();
  Controls::instance->AsNPC();
}

void Player::Deselect() {
  if (currNPC) currNPC->Highlight(false);
  currNPC = nullptr;
}
