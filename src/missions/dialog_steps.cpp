// What each kind of step does.
#include <fmt/core.h>

#include "actors/npc.h"
#include "actors/player.h"
#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "engine/core/log.h"
#include "missions/dialog.h"
#include "missions/menu_parts.h"
#include "missions/quest.h"
#include "missions/staging.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "toolkit/alert.h"
#include "toolkit/g.h"
#include "toolkit/hand_alert.h"
#include "toolkit/upcalls.h"

namespace {

// Turns one step of a script into its effect on the game. Perform picks the case by the step's
// mode: short effects are written in place, longer ones go to the methods below or to the speech
// and reward steps. Steps about a character find it through Named, which looks up the step's names
// or falls back on the character last created without one. The `focus` set by one step stays for
// later ones, so a run or a toss needs an earlier step that chose who does it. The meaning of L,
// L2, k and the other fields depends on the mode.
constexpr float kUsualCameraSize = 5;
// Goes into game->nextzone when the journey is to a background instead of a town.
constexpr int kNoTown = -1;

// Those who were just sent running still play their idle animation for a moment.
constexpr float kSettleTime = 0.5f;

// In view widths from the camera, for a character who is to walk in.
constexpr float kWings = 0.7f;

constexpr Vec3 kTruckStart{0, -1, 0};
constexpr Vec3 kScooterStart{0, -2, 0};
constexpr Vec2 kHandOffset{0.3f, 0.75f};
constexpr float kHandAngle = 20;

// A character who lives where the script plays, and is not standing in for somebody under another name.
NPC* Resident(const G::NPCType& type) {
  for (NPC& npc : NPC::all) {
    if (npc.npcType == &type && npc.tempname.empty() && !npc.beingDestroyed) return &npc;
  }
  return nullptr;
}

void PlayTrack(int track) { JxAudio::instance->PlayTrack(JxAudio::instance->tracks.at(track)); }

void Invoke(const DialogStep& step) {
  const SceneObject* object = SceneObject::Find(step.L);
  // L is tried as a scene object first, with L2 as the type of its component. Only when there is
  // no such object is L taken as a human's name, so an object that lacks the component ends in the
  // log line and not in a search for a human.
  Comp* target = object ? dynamic_cast<Comp*>(object->GetByTypeName(step.L2)) : Human::FindByName(step.L);
  if (target) {
    target->CallAfter(step.L3);
  } else {
    Log::Print(fmt::format("bad Invoke {} | {}", step.L, step.L2));
  }
}

}  // namespace

// NOLINTNEXTLINE(readability-function-size): it is a table, with a line for each kind of step.
void Dialog::Perform(const Sequence& step) {
  // These are bound for every step, so the game, its player, the controls and the save data must
  // exist even for a step that uses none of them.
  Player& player = *game->player;
  Controls& controls = *Controls::instance;
  SaveData& save = *SaveData::instance;

  // There is no default case, which lets a compiler that checks switches over enums name any mode
  // left out.
  switch (step.mode) {
    // The frame around every step is all that these need.
    case Mode::HideStuffForDialog:
    case Mode::ClearDialog:
    case Mode::Nothing:
    case Mode::SuggestIdeas: break;

    // Talk.
    case Mode::Label: currLabel = G::Path(step.L); break;
    case Mode::Focus: focus = Named(step); break;
    case Mode::FocusAndLookAt: LookAt(step); break;
    case Mode::Dialog:
    case Mode::DialogQuestion: Speak(step); break;
    case Mode::Popup: ShowOffer(); break;
    // Puts up the buttons without touching the bubble or the voice, unlike the two modes that go
    // through Speak.
    case Mode::AcceptDecline: Ask(step); break;
    case Mode::Alert: Alert::instanceBottom->ChangeText(step.L); break;
    case Mode::Hand1: HandAlert::New(player.Object(), kHandOffset, kHandAngle).DoTaps(); break;
    case Mode::Print: Log::Print(step.L); break;
    case Mode::Invoke: Invoke(step); break;
    case Mode::End: End(); break;

    // Sound.
    case Mode::PlayAudio: JxAudio::instance->Play(step.L); break;
    case Mode::PlayTrack: PlayTrack(step.k); break;
    case Mode::PlayBattleTrack: PlayTrack(G::RandomInt(1, 2)); break;

    // Rewards and equipment.
    case Mode::RewardAnnounce: Announce(*step.unlock_thing); break;
    case Mode::RewardAnnounceGenType: Announce(*step.genType); break;
    case Mode::RewardAnnounceCoins: AnnounceCoins(); break;
    case Mode::RewardAnnounceStars: AnnounceStars(); break;
    case Mode::RewardBoxes: OpenChests(); break;
    case Mode::Choices: OfferChoices(step); break;
    case Mode::AssignLastChoice: WearLastChoice(); break;
    case Mode::TossRewardToPlayerAndWait: TossToPlayer(step.genType); break;
    case Mode::GiveGun: GiveGun(step); break;
    case Mode::ResetPlayerWeapons:
      game->ResetPlayerWeaponsFromSave();
      controls.AsWeapons();
      break;
    case Mode::SpendCoins:
      PlaySound(&JxAudio::coins);
      // Asks for no save, so the spending is left for a later one to write.
      game->SpendCoins(step.k, /*save=*/false);
      break;

    // Actors.
    case Mode::CreateNPC: CreateCharacter(step); break;
    case Mode::RunTo:
    case Mode::RunToX:
    case Mode::RunToY: RunFocus(step); break;
    case Mode::GatherAllHumans: Staging::GatherAllHumans(); break;
    case Mode::BringInHumans: Staging::BringInHumans(); break;
    case Mode::BringInHumansWall: Staging::BringInHumansWall(*game); break;
    case Mode::BringInPlayerToCenter: Staging::BringInPlayerToCenter(player); break;
    case Mode::CenterPlayer: Staging::CenterPlayer(player); break;
    case Mode::WaitForIdle: CallAfter("StartWaitForIdle", kSettleTime); break;
    case Mode::NPCApproachPlayer:
      // A character who cannot be found makes this step do nothing, as with the other steps that
      // test the result of Named.
      if (Human* character = Named(step)) Staging::Approach(*character, player, Vec2(step.pos));
      break;
    case Mode::NPCRunToInitial:
      if (auto* character = dynamic_cast<NPC*>(Named(step))) character->RunToInitialPos();
      break;

    // Vehicles.
    case Mode::BringInTruck: Instantiate("prefabs/truck").position = kTruckStart; break;
    case Mode::BringInScooter: Instantiate("prefabs/scooter").position = kScooterStart; break;
    case Mode::HopOnScooter: Staging::HopOnScooter(player); break;
    case Mode::MountInTruck:
      if (Human* rider = Named(step)) rider->MountOntoTruck();
      break;

    // The camera.
    case Mode::CameraFocusTarget: game->objForCamToFocusOn = step.obj; break;
    case Mode::RestrictMovementInCamera: Staging::BandToView(*game, /*holdHumans=*/true); break;
    case Mode::UnRestrictMovementInCamera: Staging::BandToView(*game, /*holdHumans=*/false); break;
    case Mode::SnapCameraToX0: Staging::SnapCamera(*game, Quest::instance->type->x0); break;
    // Sets both sizes at once, so they agree straight away. TransitionCamSize below changes
    // camsize1 alone and leaves camsize as it was.
    case Mode::ResetCamSize: game->camsize = game->camsize1 = kUsualCameraSize; break;
    case Mode::TransitionCamSize: game->camsize1 = static_cast<float>(step.k); break;

    // Travel and progress.
    case Mode::SetTownIndex: save.zone = step.k; break;
    // Reads the zone from the save data, so a SetTownIndex step that is to choose the town must
    // come before this one.
    case Mode::GoBackToTown: ReturnToTown(save.zone, "", step.side); break;
    case Mode::GoToCurrentBackground: ReturnToTown(kNoTown, game->currbg, step.side); break;
    case Mode::WaitForInTown: StartRoutine("WaitForInTown"); break;
    case Mode::WaitForNotFadingToBlack: StartRoutine("WaitForNotFadingToBlack"); break;
    case Mode::AllowControls: game->ZoneAllowPlayerMovement(); break;
    case Mode::QuestFinished: FinishQuest(); break;
    case Mode::Custom1: save.beatIntro = true; break;
    case Mode::SaveGame: game->SaveGame(/*instant=*/false, /*announce=*/true); break;
    case Mode::BeginQuest:
      // The background has to be in place before BeginQuest is called, since the call itself is
      // given none.
      game->nextbg = game->currQuestType->bg;
      game->BeginQuest();
      break;
  }
}

Human* Dialog::Named(const Sequence& step) const {
  // This is null until a character has been created without a temporary name, so callers must test
  // the result.
  if (step.L.empty() && step.L2.empty()) return unnamed_;
  Human* first = step.L.empty() ? nullptr : Human::FindByName(step.L);
  // L wins when it finds somebody, and L2 is the second try. If L finds nobody and L2 is empty,
  // the result is null.
  return first || step.L2.empty() ? first : Human::FindByName(step.L2);
}

void Dialog::LookAt(const Sequence& step) {
  focus = Named(step);
  // The player is not told to face themselves when they are the one in focus.
  if (focus && focus.Get() != game->player.Get()) game->player->FaceObject(focus->Object());
}

void Dialog::RunFocus(const Sequence& step) {
  if (!focus) return;
  // Starts from where the focus stands, so the single-axis modes keep the other coordinate: from
  // (2, -1), RunToX with f = 5 leads to (5, -1).
  Vec2 dest(step.mode == Mode::RunTo ? step.pos : focus->Object().position);
  if (step.mode == Mode::RunToX) dest.x = step.f;
  if (step.mode == Mode::RunToY) dest.y = step.f;
  focus->RunTo(dest);
}

void Dialog::CreateCharacter(const Sequence& step) {
  // A replay's win may bring in somebody who lives in the town by now. That one walks in again, since a twin would
  // stand for ever where it came in, out of reach, while every later step found the resident by name.
  NPC* resident = step.L2.empty() ? Resident(*step.npcType) : nullptr;
  // A resident who is used again goes through all the settings below like a newcomer, so gun, chat
  // and battle flags follow the step and not their earlier state.
  NPC& character = resident ? *resident : game->CreateNPC(*step.npcType);
  character.tempname = step.L2;
  // Only the latest is remembered: a second character without a temporary name takes the place of
  // the first for steps that give no names.
  if (step.L2.empty()) unnamed_ = &character;
  // Here L is the text of the label and L2 the temporary name, whereas Named treats both as names
  // to look up.
  if (step.npcRelabelled) SetCaption(*character.nameText, step.L);
  character.canbattle = step.npcCanBattle;
  character.canchat = step.npcCanChat;
  character.SetGun(step.gunType);

  // The side acts as a signed factor. With a value of 1 and a view 10 wide, the offset is 7, which
  // is 2 beyond the edge at 5; a value of -1 mirrors it.
  const float offset = kWings * G::screen_width * static_cast<float>(step.side);
  character.SetLocalPosition({G::MainCameraPosition().x + offset, 0, 0});
}

void Dialog::GiveGun(const Sequence& step) {
  Human* human = Named(step);
  if (!human) return Log::Print("Mode.GiveGun could not find " + step.L);
  human->BindGun(step.gunType, step.k, step.lvl);
  // Selects by the same number that the gun was just bound under, so the binding must come first.
  // The weapon buttons are checked last, when both are done.
  human->SetGun(step.k);
  Controls::instance->CheckWeapons();
}

void Dialog::ReturnToTown(int zone, const std::string& background, Side side) {
  // GoBackToTown is given only the side, so the destination is left in these two fields before the
  // call.
  game->nextzone = zone;
  game->nextbg = background;
  game->GoBackToTown(static_cast<int>(side));
}

void Dialog::FinishQuest() {
  game->player->immune = false;
  const G::QuestType& quest = *game->currQuestType;
  // Both counters go up before the save, so that it contains this win. It needs a current quest
  // with a creator.
  ++SaveData::instance->SavedNPC(quest.creator)->missions;
  ++SaveData::instance->GetQuest(&quest)->won;
  game->SaveGame(/*instant=*/true, /*announce=*/true);

  // Runs after the counters have changed, so whatever the characters read from the save data
  // already includes the win.
  for (NPC& character : NPC::all) {
    character.CheckTownInteraction();
    character.RecreateStars();
  }
}

// Gives the player back the weapon buttons, ends the talk and allows the controls again. It leaves
// the dialogue's own state, such as `index` and `curr`, alone.
void Dialog::End() {
  Controls::instance->AsWeapons();
  game->player->StopTalkingToNPC();
  game->player->canUseControls = true;
}
