// A human's costume and hat.
#include "actors/human.h"
#include "actors/model_attachment.h"
#include "definitions/hats.h"
#include "definitions/skins.h"
#include "shell/game.h"

namespace {

constexpr float kHatDepth = -0.00025f;

}  // namespace

void Human::SetSkin(const G::SkinType& costume) {
  skin = &costume;
  skelAnim->SetSkin(costume.prefix);
  skelAnim->Pose();
  for (const char* slot : {"arm1", "arm2", "arm3", "arm4", "torso1", "head1"}) SetAttachmentIfAvailable(slot, slot);
  for (const char* leg : {"leg1", "leg2"}) {
    if (costume.legs) {
      SetAttachmentIfAvailable(leg, leg);
    } else {
      skelAnim->SetPiece(leg, "");
    }
  }

  // All four arms show now, until the grip has chosen among them.
  if (gs) {
    SetGun(gs->index);
  } else {
    SetGun(gunType);
  }
  CheckHatOffset();
  PlaceShadow();
}

void Human::GiveHat(const G::HatType* hat) {
  G::SafeDestroyObject(hatAttach);
  hatAttach = nullptr;
  hatType = hat;
  RecalcLife();
  runSpeedBoost = hat == &G::hat_4 ? hat->Lambda() : 0;
  if (!hat) return;

  hatAttach = &CreateAttachment(hat->sprite, "hatattach " + hat->name);
  hatAttach->Attach(*skelAnim, "hat", "hat", kHatDepth, hat->scale);
  CheckHatOffset();
  hatAttach->OnLateFrame();
}

void Human::CheckHatOffset() {
  if (skin) CheckHatOffsetManual({skin->hatoffset, 0});
}

void Human::CheckHatOffsetManual(Vec3 offset) {
  if (hatAttach) hatAttach->offset = offset;
}

void Human::ChangeLayer(int layer) {
  Object().layer = layer;
  if (gunAttach) G::SetLayer_r(gunAttach->Object(), layer);
  if (hatAttach) hatAttach->Object().layer = layer;
}

// The picture lives under the scene controller, where it outlasts a change of scene as the player does.
ModelAttachment& Human::CreateAttachment(std::string_view sprite, std::string name) {
  SceneObject& picture = G::CreateSpriteObject(sprite, &game->Object());
  picture.name = std::move(name);
  picture.layer = Object().layer;
  return picture.Add<ModelAttachment>();
}
