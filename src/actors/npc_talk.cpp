// What each character has for the player, and its voice.
#include <variant>

#include "actors/npc.h"
#include "definitions/hats.h"
#include "definitions/npcs.h"
#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "definitions/scripts.h"
#include "definitions/skins.h"
#include "missions/dialog.h"
#include "missions/inventory.h"
#include "missions/missions.h"
#include "missions/perks.h"
#include "shell/game.h"
#include "toolkit/jx_audio.h"
#include "toolkit/random_draws.h"

namespace {

constexpr int kWinsToFreeBruce = 5;
constexpr float kVoiceVolume = 0.25f;

// Nothing, a mission to offer, or a script to run.
using Topic = std::variant<std::monostate, const G::QuestType*, const G::Script*>;

// The order of the tests decides: with no stars left, quest3c wins whatever else is completed, and
// quest3a must be completed before the saved `missions` count matters. Below 1 the topic is empty,
// so Chat goes on to OpenMenuOf, which has no branch for this character.
Topic SurvivorsTopic(SaveData& save) {
  if (save.StarsLeft(&G::npc_survivor) == 0) return &G::quest3c;
  if (!save.QuestCompleted(&G::quest3a)) return &G::quest3a;
  if (save.SavedNPC(&G::npc_survivor)->missions < 1) return {};
  return save.QuestCompleted(&G::quest3) ? &G::quest3b : &G::quest3;
}

Topic LewisesTopic(const SaveData& save) {
  if (save.StarsLeft(&G::npc_lewis) == 0) return &G::quest4c;
  return save.QuestCompleted(&G::quest4) ? &G::quest4b : &G::quest4;
}

Topic TopicOf(const G::NPCType* who) {
  SaveData& save = *SaveData::instance;
  // At 4 completions npc_bruce still offers quest6 and npc_trucker2 runs seq_trucker2a; at 5 they
  // change to seq_bruce1 and quest5b.
  const bool bruceIsFree = save.QuestCompletedTimes(&G::quest6) >= kWinsToFreeBruce;
  // Quest and script pointers have no common type, so one arm of the conditional must be wrapped
  // in Topic for the other to convert.
  if (who == &G::npc_malah) return save.QuestCompleted(&G::quest2) ? Topic(&G::seq_malah) : &G::quest2;
  if (who == &G::npc_zoe) return save.QuestCompleted(&G::quest1) ? Topic(&G::seq_zoe) : &G::quest1;
  if (who == &G::npc_survivor) return SurvivorsTopic(save);
  if (who == &G::npc_survivor2) return &G::seq_nomorecontent;
  if (who == &G::npc_lewis) return LewisesTopic(save);
  if (who == &G::npc_trucker) return &G::quest5;
  if (who == &G::npc_trucker2) return bruceIsFree ? Topic(&G::quest5b) : &G::seq_trucker2a;
  if (who == &G::npc_mayor) return &G::seq_mayor1;
  if (who == &G::npc_anya) return save.IsUnlocked(&G::hat_6) ? &G::seq_anya2 : &G::seq_anya1;
  if (who == &G::npc_bruce) return bruceIsFree ? Topic(&G::seq_bruce1) : &G::quest6;
  return {};
}

// Each of the laboratory's staff keeps one menu.
void OpenMenuOf(const G::NPCType* who) {
  if (who == &G::npc_labguy1) Inventory::Open(Inventory::Display::Weapons);
  // Talking again while the screen is open must not create a second one, hence the instance test
  // here and for Missions.
  if (who == &G::npc_labguy2 && !Perks::instance) Instantiate("prefabs/perks");
  if (who == &G::npc_labguy3 && !Missions::instance) Instantiate("prefabs/missions");
  if (who == &G::npc_labguy4) Inventory::Open(Inventory::Display::Costumes);
}

const AudioClip* Utter(const G::Gender& voice, const JxAudio::VoiceBank& male, const JxAudio::VoiceBank& female) {
  // Packs count from 1, so pack 1 reads entry 0 of the bank.
  const AudioClip* clip = G::RandomElement((voice.male ? male : female).at(voice.pack - 1));
  JxAudio::instance->Play(clip, kVoiceVolume, voice.pitchMod);
  return clip;
}

}  // namespace

void NPC::Chat() {
  const Topic topic = TopicOf(npcType);
  if (const auto* quest = std::get_if<const G::QuestType*>(&topic)) {
    // ProcDialog has already begun the script, or moved it on, by the time the dialog learns its
    // quest.
    ProcDialog((*quest)->seq_intro).questType = *quest;
    game->currQuestType = *quest;
  } else if (const auto* script = std::get_if<const G::Script*>(&topic)) {
    ProcDialog(**script);
  } else {
    OpenMenuOf(npcType);
  }
}

// While a dialog runs, `script` is ignored, so Chat can be called again to advance the talk
// without restarting it. A dialog that is already being destroyed counts as gone and is replaced
// by a new one.
Dialog& NPC::ProcDialog(const G::Script& script) {
  if (dialog && !dialog->beingDestroyed) {
    dialog->Proc();
  } else {
    dialog = &SceneObject::Create().Add<Dialog>();
    dialog->Begin(script);
  }
  return *dialog;
}

void NPC::StopChatting() { G::SafeDestroyObject(dialog); }

void NPC::Grunt() {
  // Hushing first keeps this character to one utterance at a time; the new clip is then remembered
  // so that the next Hush can stop it.
  Hush();
  lastgrunt = Utter(*skin->gender, JxAudio::instance->malegrunts, JxAudio::instance->femalegrunts);
}

void NPC::Mumble() {
  Hush();
  lastmumble = Utter(*skin->gender, JxAudio::instance->malemumbles, JxAudio::instance->femalemumbles);
}

void NPC::Gasp() {
  Hush();
  lastgasp = Utter(*skin->gender, JxAudio::instance->malegasps, JxAudio::instance->femalegasps);
}

void NPC::Hush() {
  // Clips that this character has not uttered yet are still null and are passed to Stop like the
  // others.
  for (const AudioClip* clip : {lastgrunt, lastmumble, lastgasp}) JxAudio::instance->Stop(clip);
}
