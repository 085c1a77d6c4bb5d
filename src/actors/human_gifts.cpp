// A character shows a reward, and tosses it to the player.
#include "actors/model_attachment.h"
#include "actors/player.h"  // IWYU pragma: keep (Player::instance is used as one of its bases)
#include "actors/toss_item.h"
#include "definitions/guns.h"
#include "engine/render/sprite_renderer.h"
#include "shell/game.h"
#include "toolkit/sounds.h"

namespace {

constexpr float kShowingTime = 1;

}  // namespace

void Human::SetTossItemThenToss(const G::GenType* gift, Human& receiver) {
  tossType = gift;
  tossTarget = &receiver;
  if (!gunType || gift != gunType) {
    const auto* weapon = dynamic_cast<const G::GunType*>(gift);
    Spasm();
    SetGun(weapon ? weapon : &G::gun_box);
  }
  CallAfter("TossToHuman", kShowingTime);
}

void Human::TossToHuman() {
  FaceObject(tossTarget->Object());
  SetAnim(trackIndex_special, "toss", false);
}

void Human::ev_tossBegin() { PlaySound(&JxAudio::woosh3); }

void Human::ev_toss() {
  auto& item = SceneObject::Create().Add<TossItem>();
  item.FromSprite(gunAttach->Object().Require<SpriteRenderer>(), tossTarget->Center(), game->player);
  item.rend->color = gunType->color;
  SetGun(nullptr);
}
