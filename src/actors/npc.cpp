// A character's making, its labels and its place in town.
#include "actors/npc.h"

#include "actors/player.h"
#include "definitions/constants.h"
#include "definitions/guns.h"
#include "definitions/npcs.h"
#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "definitions/zones.h"
#include "missions/inventory.h"
#include "missions/quest.h"
#include "shell/game.h"
#include "toolkit/black_fade.h"
#include "toolkit/g.h"
#include "toolkit/multi_line_text.h"

namespace {

constexpr float kMass = 50;
constexpr float kFlightDistance = 100;

constexpr Vec2 kNameOffset{0, 2.75f};
constexpr Vec2 kStarOffset{-0.28f, 3.36f};
constexpr float kStarScale = 0.35f;
constexpr Vec2 kCountOffset{0.25f, 3.25f};
constexpr float kCountSize = 1.5f;

}  // namespace

void NPC::OnCreate() {
  Human::OnCreate();
  player = game->player;
  all.Add(this);
  AddFeet(kMass);
  // Characters and the player do not block each other's way.
  if (player) circ->Ignore(*player->circ);

  // One who stands in front of the player must not take the tap that opens the inventory.
  Object().layer = G::layer_ignoreRayCast;
}

void NPC::OnFrame() {
  Human::OnFrame();
  // Fetched again each frame, because the game's player may have changed or gone since OnCreate.
  player = game->player;
  if (nameText) {
    // Among the inventory's buttons even a dimmed name reads as one of their labels.
    nameText->color = Color::White(Inventory::instance ? 0 : 1 - BlackFade::MaxAlpha());
    nameText->Apply();
  }
  if (!IsAlive() || !player) return;

  // Later rules override earlier ones: the wall, then the player, then whatever Fight returns. The
  // result is written once at the end, and not at all for a rider, whose seat decides the facing.
  int facing = face;
  if (IsDefendingWall()) {
    facing = 1;
  } else if ((canchat || !canbattle) && !running) {
    // A running character is left out, since Steer turns it the way it moves.
    facing = SideOf(*player);
  }
  // During a quest nobody fights before beganFight is set; with no quest, fighters may start at
  // once.
  if (canbattle && !fleeing && (!Quest::instance || Quest::instance->beganFight)) facing = Fight(facing);
  if (!fixedOnVehicle) face = facing;
}

void NPC::OnDestroyNow() {
  Human::OnDestroyNow();
  all.Remove(this);
  DestroyStars();
}

const MethodTable& NPC::Methods() const {
  // The table is built on the first call and shared by all characters. It extends Human's, so the
  // names registered there keep working.
  static const MethodTable table(Human::Methods(),
                                 {{"RunAwayWhenHit", &NPC::RunAwayWhenHit}, {"FleeIfHit", &NPC::FleeIfHit}});
  return table;
}

void NPC::SetType(const G::NPCType& row) {
  npcType = &row;
  Object().name = row.name;
  SetSkin(*row.skin);
  // An existing label means that this character was set up before, so the label and stars are made
  // only once. RecreateStars reads npcType, which therefore has to be set first.
  if (nameText) return;
  nameText = &CreateLabel(row.name, kCaptionSize, kNameOffset);
  RecreateStars();
}

void NPC::ApplyDamage(Damage& damage, bool red) {
  Human::ApplyDamage(damage, red);
  // `fleeing` lets only the first hit start the flight; later ones neither scream here nor restart
  // the run.
  if (!fleeIfHit || fleeing) return;
  Scream();
  fleeing = true;
  // The goal lies far to the left: from x = 12 it is -88.
  RunTo(Vec2(Object().position) - Vec2(kFlightDistance, 0));
}

void NPC::Die() {
  Human::Die();
  if (nameText) nameText->Show(false);
}

void NPC::RecreateStars() {
  DestroyStars();
  starsObj = &G::CreateSpriteObject("ui/Icon_Star2b");
  starsObj->name = "starsObj";
  starsObj->scale = {kStarScale, kStarScale, 1};
  starsObj->Require<SpriteRenderer>().color = G::cyantint;
  Tether(*starsObj, kStarOffset);
  missionsText = &CreateLabel(std::to_string(SaveData::instance->StarsLeft(npcType)), kCountSize, kCountOffset);
  // The star and its count are hidden as soon as they are made.
  HideStuffForInventory();
}

// The talk button is the only sign of being selected.
void NPC::Highlight(bool /*selected*/) { HideStuffForInventory(); }

void NPC::HideStuffForInventory() {
  if (starsObj) starsObj->SetActive(false);
  if (missionsText) missionsText->Object().SetActive(false);
}

void NPC::CheckTownInteraction() {
  // The pointer overload of SetGun changes what is held without touching the weapon slots. Once
  // the quest is completed, the hands are bare.
  if (npcType == &G::npc_malah) SetGun(SaveData::instance->QuestCompleted(&G::quest2) ? nullptr : &G::gun_shotgun);
}

// Start positions are relative to the zone while in town: x = 4 with an offset of 100 gives 104.
// `game->zone` must be set whenever `intown` is.
Vec3 NPC::Pos0() const { return npcType->pos0 + Vec3(game->intown ? game->zone->xoffset : 0, 0, 0); }

void NPC::MoveToInitialPos() { MoveTo(Pos0()); }

void NPC::RunToInitialPos() { RunTo(Vec2(Pos0())); }

// Positive when the other stands to the right, which matches `face`.
int NPC::SideOf(const Comp& other) const { return G::Sign(other.Object().position.x - Object().position.x); }

// RecreateStars calls this before the first star exists, so it has to cope with both being unset.
void NPC::DestroyStars() {
  G::SafeDestroy(starsObj);
  G::SafeDestroyObject(missionsText);
}
