// One step of a conversation or cut scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

class SceneObject;

namespace G {
struct GenType;
struct GunType;
struct NPCType;
}  // namespace G

// The kinds of step, each with the fields that it reads.
enum class DialogMode {
  Focus,           // L: the new speaker
  FocusAndLookAt,  // L, or else L2: the new speaker, whom the player faces
  HideStuffForDialog,
  Label,           // L: the branch to follow; empty closes the branches
  Dialog,          // L: the line; gasp
  DialogQuestion,  // L: the line; L2, L3: the methods for yes and for no
  ClearDialog,
  ResetPlayerWeapons,
  Popup,
  PlayAudio,  // L: the sound
  PlayTrack,  // k: the track
  PlayBattleTrack,
  RewardAnnounce,  // unlock_thing
  RewardAnnounceCoins,
  RewardAnnounceStars,
  RewardAnnounceGenType,  // genType
  RewardBoxes,
  Choices,  // gens
  AssignLastChoice,
  AcceptDecline,
  Nothing,
  BringInTruck,
  MountInTruck,  // L: who
  BringInScooter,
  HopOnScooter,
  RunTo,   // pos
  RunToX,  // f
  RunToY,  // f
  Invoke,  // L: the object; L2: its component; L3: the method
  WaitForIdle,
  GatherAllHumans,
  CameraFocusTarget,  // obj
  CreateNPC,          // npcType, gunType, side, npcCanBattle, npcCanChat; L: the label; L2: a temporary name
  BringInPlayerToCenter,
  BringInHumans,
  BringInHumansWall,
  TossRewardToPlayerAndWait,  // genType
  SetTownIndex,               // k
  GoBackToTown,               // side
  GoToCurrentBackground,      // side
  WaitForInTown,
  WaitForNotFadingToBlack,
  GiveGun,            // L, or else L2: who; gunType; k: the slot; lvl
  SpendCoins,         // k
  NPCApproachPlayer,  // L, or else L2: who; pos: an offset
  NPCRunToInitial,    // L: who
  AllowControls,
  QuestFinished,
  BeginQuest,
  End,
  UnRestrictMovementInCamera,
  RestrictMovementInCamera,
  SnapCameraToX0,
  Custom1,  // marks the introduction as finished
  Alert,    // L: the text
  Hand1,
  SaveGame,
  SuggestIdeas,
  Print,  // L: the text
  ResetCamSize,
  TransitionCamSize,  // k
  CenterPlayer,
};

std::string_view DialogModeName(DialogMode mode);

enum class DialogSide { Left = -1, Center = 0, Right = 1 };

// A human is named by its object's name or its temporary one. A step that gives no name at all means the character that
// a CreateNPC step made without a temporary name, and never the player.
struct DialogStep {
  DialogMode mode = DialogMode::Focus;
  std::string L;
  std::string L2;
  std::string L3;
  std::string label;  // the branch that the step belongs to, if any
  bool gasp = false;
  float delay = -1;         // seconds until the next step; negative waits for a tap or for the step's own wait
  float randPreDelay = -1;  // the longest random pause before the step; negative for none
  Vec3 pos{};
  int k = 0;
  int lvl = 1;  // 0 or less for the weapon's saved level
  float f = 0;
  Ref<SceneObject> obj;
  const G::GenType* genType = nullptr;
  const G::GenType* unlock_thing = nullptr;
  std::vector<const G::GenType*> gens;
  const G::NPCType* npcType = nullptr;
  bool npcCanBattle = false;
  bool npcCanChat = false;
  bool npcRelabelled = false;  // L replaces the new character's name label, and an empty L hides it
  const G::GunType* gunType = nullptr;
  DialogSide side = DialogSide::Center;
  bool onlyIfLastQuest = false;  // skipped on the one win that completes the mission, and run on all the others
};

namespace G {
using Script = std::vector<DialogStep>;
}  // namespace G
