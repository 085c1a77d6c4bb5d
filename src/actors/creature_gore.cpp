// Bursts the part of a dying creature that was hit most.
#include "actors/creature.h"
#include "actors/proj.h"
#include "definitions/creatures.h"
#include "definitions/save_data.h"
#include "engine/core/log.h"
#include "toolkit/g.h"
#include "toolkit/sounds.h"

namespace {

// A hit adds 1 to its zone. A single head or leg hit drains to this in about 1.7 seconds and a
// torso hit in about 2.3, after which it bursts nothing.
constexpr float kMeterToBurst = 0.5f;
constexpr int kGibs = 2;
constexpr int kBloodDrops = 2;
constexpr float kInFrontOfBody = -0.5f;
constexpr float kGravity = 10.5f;
constexpr float kSprayFan = Radians(30);

// Blood counts as off when the save holds no value for it.
bool BloodIsOn() { return SaveData::instance->BoolValue(SaveData::EBoolValue::BloodMode).value_or(false); }

Vec2 Sprayed(Vec2 velocity) { return Rotated(velocity, G::RandomRange(-kSprayFan, kSprayFan)); }

}  // namespace

void Creature::BlowUpHead(float sign, int ngib, int nblood) { BlowUp("head", type->gib_head, sign, ngib, nblood); }

void Creature::BlowUpTorso(float sign, int ngib, int nblood) { BlowUp("torso", type->gib_torso, sign, ngib, nblood); }

void Creature::BlowUpLeg(float sign, int ngib, int nblood) { BlowUp("leg1", type->gib_leg, sign, ngib, nblood); }

void Creature::Gib(Vec3 position, float sign) {
  Proj* gib = Spill(G::proj_gib, position, 0.3f);
  if (!gib) return;
  // With a sign of 0, as when no hit has had a direction yet, the piece starts straight up, give
  // or take 30 degrees.
  gib->addvel = Sprayed(Vec2(2 * sign, 1.2f) * G::RandomRange(0.9f, 1.3f));
  gib->addvel *= G::RandomRange(0.3f, 1);
  gib->addang = G::RandomRange(0, 360);
  gib->addangvel = G::RandomRange(30, 120);
  gib->addangvel *= G::RandomSign();
  // This runs the piece's frame by hand, so it must follow the settings above to act on them.
  gib->OnFrame();
}

void Creature::Blood(Vec3 position, float sign) {
  Proj* drop = Spill(G::proj_blood, position, 0.5f);
  if (!drop) return;
  drop->addvel = Sprayed(Vec2(4.6f * sign, 0.7f) * G::RandomRange(0.4f, 0.7f));
  drop->addvel *= G::RandomRange(0.3f, 1.4f);
  drop->addang = -90;  // the pictures point up
  drop->OnFrame();
}

// A tie goes to the higher part.
void Creature::BlowUpWorstZone() {
  // `worst` is a copy of one of the meters, so the exact comparisons below are sound.
  const float worst = std::max({meter_headshots, meter_torso, meter_legs});
  if (worst <= kMeterToBurst) return;
  // Without a head, the burst passes to the torso even if the torso meter is empty.
  if (meter_headshots == worst && hasHead) {
    BlowUpHead(lastDamageSign, kGibs, kBloodDrops);
  } else if (meter_headshots == worst || meter_torso == worst) {
    BlowUpTorso(lastDamageSign, kGibs, kBloodDrops);
  } else {
    BlowUpLeg(lastDamageSign, kGibs, kBloodDrops);
  }
}

// `part` names both a slot and a bone.
void Creature::BlowUp(std::string_view part, std::string_view tornPiece, float sign, int ngib, int nblood) {
  // An empty name means that this type has no torn picture for the part, and nothing bursts. The
  // name "none" does burst, and leaves the slot bare.
  if (!BloodIsOn() || tornPiece.empty()) return;
  skelAnim->SetPiece(part, tornPiece == "none" ? "" : G::Path(tornPiece));
  const Bone* bone = skelAnim->FindBone(part);
  if (!bone) {
    Log::Print("no bone " + std::string(part) + " for gibs on " + type->name);
    return;
  }
  // The wound is moved along z so that the pieces start in front of the body.
  const Vec3 wound = WorldPositionOf(*bone) + Vec3(0, 0, kInFrontOfBody);
  for (int i = 0; i < ngib; ++i) Gib(wound, sign);
  for (int i = 0; i < nblood; ++i) Blood(wound, sign);
}

// Null while the blood option is off.
Proj* Creature::Spill(const G::ProjType& row, Vec3 position, float groundScatter) {
  // BlowUp has already asked, but Gib and Blood are public and can be called without it.
  if (!BloodIsOn()) return nullptr;
  // It sounds for each piece, so a burst of two gibs and two drops asks for four sounds.
  PlaySound(&JxAudio::gores);
  Proj& piece = Proj::Create(position, position, row, nullptr);
  piece.addacc = {0, -kGravity};
  // Each piece gets its own ground near the feet, so they do not all come to rest on one line.
  piece.groundy = Object().position.y + G::RandomRange(-groundScatter, groundScatter);
  return &piece;
}
