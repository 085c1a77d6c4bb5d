// A human's weapon slots, and the picture of the weapon in its hand.
#include "actors/human.h"
#include "actors/model_attachment.h"
#include "definitions/constants.h"
#include "definitions/guns.h"
#include "definitions/perks.h"
#include "definitions/save_data.h"
#include "definitions/skins.h"
#include "engine/render/debug_draw.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/collections.h"
#include "toolkit/multi_line_text.h"  // IWYU pragma: keep (held by a Ref)
#include "toolkit/vectors.h"

namespace {

constexpr std::array<std::string_view, 4> kArms = {"arm1", "arm2", "arm3", "arm4"};

// One way of holding a weapon. `armsShown` runs parallel to kArms, and `zoffset` is added to the
// depth of the hand's slot.
struct Grip {
  std::string_view hand;  // a bone, and the slot at whose depth the weapon is drawn
  float zoffset;
  std::array<bool, kArms.size()> armsShown;
};

// Indexed by G::HoldHand.
constexpr std::array<Grip, 4> kGrips = {{
    {"hand1", -0.0005f, {true, false, false, false}},
    {"hand2", -0.0005f, {false, true, true, false}},
    {"hand3", -0.00025f, {false, false, true, true}},
    {"hand2", -0.00025f, {false, true, true, false}},
}};
constexpr Grip kBareHands = {"", 0, {false, false, true, false}};

constexpr float kHandScale = 0.75f;
constexpr float kHandDepthOnBlade = -0.00025f;
constexpr float kHandDepthOnGun = -0.1f;

constexpr float kUsualBodyScale = 0.8f;
constexpr Vec2 kWristFromHand{-0.02f, 0.09f};
constexpr float kHangingUpperArm = 12;
constexpr float kHangingForearm = -66;

const Grip& GripFor(const G::GunType* gun) {
  // A HoldHand value without a row in kGrips makes at() throw, so the table has to grow with the
  // enum.
  return gun ? kGrips.at(static_cast<std::size_t>(gun->holdHand)) : kBareHands;
}

// From the hand bone to the fist that is drawn on a held picture, in the figure's units.
Vec2 FistOn(const G::GunType& gun) {
  // The fist sits at hand1 * scale0 inside a picture that is itself scaled by scale0, hence the
  // square. The trigger offset is not scaled by the body in FollowBone, so it is divided by the
  // usual body scale here. With hand1.x = 1, trigger.x = 0.2 and scale0 = 0.5, that is (0.5 -
  // 0.25) * 0.5 = 0.125. Keep this in step with HoldPicture and AddSupportingHand.
  return (Vec2(gun.data->hand1) * gun.scale0 - Vec2(gun.data->trigger) / kUsualBodyScale) * gun.scale0;
}

// An empty hand hangs down. The anchors of gifts and thrown things would put the fist on the chest, so the hand bone
// moves out until the fist is back on its wrist.
void TakeStance(Skeleton& figure, const G::GunType* gun) {
  figure.FindBone("upperarm")->stanceRotation = gun ? 0 : kHangingUpperArm;
  figure.FindBone("forearm")->stanceRotation = gun ? 0 : kHangingForearm;
  const bool carried = gun && (gun->gunClass == G::GunClass::Thing || !G::Has(G::guns, gun));
  // The zero shift matters as well: it undoes what an earlier gift or thrown thing left on the
  // bone.
  figure.FindBone("hand2")->stanceShift = carried ? kWristFromHand - FistOn(*gun) : Vec2();
}

int UsableLevel(const G::GunType& gun) {
  // The gunsmith perk caps the weapon's own level: a level 5 gun with a perk value of 3 is used at
  // 3. Without save data the level is 1.
  return SaveData::instance ? std::min(gun.Level(), G::perk_gunsmith.CalcIota()) : 1;
}

}  // namespace

void Human::SetGun(int slot) {
  // `gs` must point to the new slot before the other overload runs, since that one ends in
  // UpdateUI, which reads it. Calling the other overload directly, as for a gift, changes the
  // picture and leaves the slot alone.
  gs = &gunStatuses.at(slot);
  SetGun(gs->gunType);
}

void Human::SetGun(const G::GunType* gun) {
  gunType = gun;
  // A swing begun with the old weapon must not go on striking with the new one.
  checkingMeleeCollision = false;
  G::SafeDestroyObject(gunAttach);
  gunAttach = nullptr;
  for (std::size_t arm = 0; arm < kArms.size(); ++arm) {
    skelAnim->SetPiece(kArms[arm], GripFor(gun).armsShown[arm] ? kArms[arm] : "");
  }
  TakeStance(*skelAnim, gun);
  // The new picture has to exist before UpdateUI, which may hide it at once if a thrown item has
  // run out.
  if (gun) HoldPicture(*gun);
  UpdateUI();
}

// Makes the slot current and fills its ammunition, but leaves the picture in the hand as it was;
// SetGun changes that. A `lvl` of zero or less means the level from UsableLevel. A null gun
// empties the slot's type and leaves its other values.
void Human::BindGun(const G::GunType* gun, int slot, int lvl) {
  gs = &gunStatuses.at(slot);
  gs->gunType = gun;
  if (!gun) return;
  gs->lvl = lvl > 0 ? lvl : UsableLevel(*gun);
  gs->maxammo = gun->CalcAmmo(gs->lvl);
  if (isplayer) {
    // The bonus is rounded down: a perk value of 0.25 on 30 rounds adds 7, for 37.
    gs->maxammo += static_cast<int>(std::floor(G::perk_ammo.CalcLambda() * static_cast<float>(gs->maxammo)));
  }
  gs->ammo = static_cast<float>(gs->maxammo);
  gs->replenishRate = gun->CalcReplenishD(gs->lvl) * (1 + G::perk_reload.CalcLambda());
}

void Human::RebindGuns() {
  // BindGun moves `gs` to each slot that it fills, so the current one is remembered here and
  // selected again after the loop.
  const GunStatus* current = gs;
  for (const GunStatus& slot : gunStatuses) {
    if (slot.gunType) BindGun(slot.gunType, slot.index, kSavedLevel);
  }
  if (current) SetGun(current->index);
  UpdateUI();
}

Vec3 Human::MuzzlePos(int k) const {
  // Any `k` outside 1 to 3 means the main muzzle. Without a marker the human's own position is
  // used.
  const SceneObject* marker = k == 1   ? marker_muzzle2
                              : k == 2 ? marker_muzzle3
                              : k == 3 ? marker_muzzle4
                                       : marker_muzzle;
  return (marker ? *marker : Object()).WorldPosition();
}

void Human::NoAmmo() { text = &CreateLabel("No Ammo", kCaptionSize, {0, 3}); }

void Human::DebugDrawMuzzleLine() const {
  constexpr Color kGreen{0, 1, 0, 1};
  const float z = Object().position.z;
  DebugDraw::Line(G::SetZ(marker_trigger->WorldPosition(), z), G::SetZ(MuzzlePos(0), z), kGreen, 0.5f);
}

void Human::HoldPicture(const G::GunType& gun) {
  const bool isCurrency = &gun == &G::gun_star || &gun == &G::gun_coin;
  gunAttach = &CreateAttachment((isCurrency ? "ui/" : "guns/") + gun.data->sprite, "gunAttach");
  if (&gun == &G::gun_star) gunAttach->Object().Require<SpriteRenderer>().color = G::cyantint;

  const Grip& grip = GripFor(&gun);
  // The negated trigger anchor brings the trigger point onto the hand bone. It is set before
  // Attach, which already places the picture once.
  gunAttach->offset = -gun.data->trigger * gun.scale0;
  gunAttach->Attach(*skelAnim, grip.hand, grip.hand, grip.zoffset, gun.scale0);
  PlaceMarkers(*gun.data);
  // A hand1 anchor of zero means that the weapon has no supporting hand.
  if (skin && gun.data->hand1 != Vec3()) AddSupportingHand(gun);
}

void Human::PlaceMarkers(const G::GunData& anchors) {
  const auto mark = [this](const char* name, Vec3 position) {
    SceneObject& marker = SceneObject::Create(name);
    marker.position = position;
    // As children in local coordinates, the markers move, turn and mirror with the picture. Each
    // new picture gets its own set.
    marker.SetParent(&gunAttach->Object(), Keep::Local);
    return &marker;
  };
  marker_muzzle = mark("marker_muzzle", anchors.muzzle);
  marker_muzzle2 = mark("marker_muzzle2", anchors.muzzle2);
  marker_muzzle3 = mark("marker_muzzle3", anchors.muzzle3);
  marker_muzzle4 = mark("marker_muzzle4", anchors.muzzle4);
  marker_trigger = mark("marker_trigger", anchors.trigger);
}

void Human::AddSupportingHand(const G::GunType& gun) {
  SceneObject& hand = G::CreateSpriteObject(skin->hand, &gunAttach->Object());
  hand.name = "hand1";
  hand.layer = Object().layer;
  hand.Require<SpriteRenderer>().material = Material::Find(ModelAttachment::kMaterial);
  hand.position = {Vec2(gun.data->hand1) * gun.scale0, gun.melee ? kHandDepthOnBlade : kHandDepthOnGun};
  hand.angle = 0;
  // Dividing by scale0 cancels the picture's own scale: at 0.5 the hand gets 1.5, and 1.5 * 0.5 is
  // 0.75 again.
  hand.scale = {Vec2(kHandScale / gun.scale0), 1};
}

void Human::ShowThrownItemWhileAnyLeft() {
  // Ammunition comes back in fractions, so 0.6 of an item still counts as none.
  const bool anyLeft = gs->ammo >= 1;
  if (!anyLeft && !gs->gunType->hideIfNoAmmo) return;
  gunAttach->Object().SetActive(anyLeft);
  if (gs->gunType->holdHand == G::HoldHand::OneHandedExtended) skelAnim->SetPiece("arm2", anyLeft ? "arm2" : "");
}

void Human::RefillAmmo() {
  for (GunStatus& slot : gunStatuses) {
    if (!slot.gunType) continue;
    // The rate is per second and every filled slot gains, held or not: a rate of 2 over a 0.02 s
    // frame adds 0.04.
    slot.ammo = std::min(slot.ammo + slot.replenishRate * Time::Delta(), static_cast<float>(slot.maxammo));
  }
}
