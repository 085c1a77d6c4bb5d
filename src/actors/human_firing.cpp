// What each weapon does when a human attacks with it.
#include "actors/blackhole.h"
#include "actors/cues.h"
#include "actors/human.h"
#include "actors/model_attachment.h"
#include "actors/proj.h"
#include "definitions/guns.h"
#include "definitions/hats.h"
#include "definitions/perks.h"
#include "definitions/quests.h"
#include "engine/particles/particle_system.h"
#include "missions/quest.h"
#include "shell/game.h"
#include "toolkit/g.h"
#include "toolkit/jx_anim.h"
#include "toolkit/jx_interp.h"

namespace {

// A gun that makes one sound and sends one projectile straight ahead.
struct PlainGun {
  const G::GunType* gun;
  const G::ProjType* shot;
  // Names a member of the library and not a clip, so the table can be a constant while the clip
  // itself is looked up when it plays.
  ClipLibrary::Clip ClipLibrary::*sound;
  float pitch = 0;
};

// Guns are matched by address, so a copy of a row would not be found. A gun belongs here only if a
// sound and one shot straight ahead are all it needs; Fire adds just the gatling's flash.
constexpr auto kPlainGuns = std::to_array<PlainGun>({
    {&G::gun_rustgun, &G::proj_rustGun, &JxAudio::rustgun1},
    {&G::gun_nailgun, &G::proj_nailgun, &JxAudio::nailgun1},
    {&G::gun_pistol, &G::proj_pistol, &JxAudio::pistol1},
    {&G::gun_snub, &G::proj_snub, &JxAudio::snub},
    {&G::gun_flintlock, &G::proj_flintlock, &JxAudio::sniper, -0.4f},
    {&G::gun_bazooka, &G::proj_bazooka, &JxAudio::bazooka},
    {&G::gun_gatling, &G::proj_gatling, &JxAudio::gatling},
});

constexpr int kPellets = 6;
constexpr float kRayReach = 10;
constexpr int kGatlingMuzzles = 3;
constexpr int kBlasterMuzzles = 4;
constexpr float kBlasterFan = 25;

constexpr float kSmallestBlob = 0.23f;
constexpr Vec2 kBlobLaunch{7.5f, 4.375f};  // at full charge
constexpr float kBlobGravity = 10;

constexpr float kVortexRange = 5;
constexpr float kVortexFlightTime = 0.75f;
constexpr float kVortexLife = 5;

constexpr Vec2 kThrow{2.5f, 4};
constexpr float kThrowGravity = 18.75f;
constexpr float kAllyMineThrow = 2.5f;  // far enough to clear a wall
constexpr float kMedkitRestHeight = 0.65f;

constexpr float kMeleeStun = 0.5f;
constexpr float kComboWindow = 0.2f;
// The order of the strikes in a combo. The first is melee3, although melee2 is the name by which a
// weapon asks for a combo.
constexpr std::array kComboStrikes{"melee3", "melee4", "melee2"};

// Null for a weapon that is not thrown.
const G::ProjType* ThrownForm(const G::GunType* gun) {
  if (gun == &G::gun_stungrenade) return &G::proj_stungrenade;
  if (gun == &G::gun_grenade) return &G::proj_grenade;
  if (gun == &G::gun_landmine) return &G::proj_landmine;
  if (gun == &G::gun_medkit) return &G::proj_medkit;
  return nullptr;
}

// Changes a copy, so that the shared row stays as it is for its other users.
G::ProjType AssaultRound() {
  G::ProjType round = G::proj_bulletMedBlue;
  round.dirAngMod = 5;
  round.speed0 = 25;
  round.speed1 = 30;
  round.pushBack = 2;
  return round;
}

// Chances are added, while the bonus for explosives multiplies: an amount of 40 with a lambda of
// 0.25 becomes 50. No hat matches nothing and changes nothing.
void AddHatBonus(const G::HatType* hat, const G::GunType& weapon, Damage& damage) {
  if (hat == &G::hat_5) damage.chanceDouble += hat->Lambda();
  if (hat == &G::hat_6) damage.chanceTriple += hat->Lambda();
  if (hat == &G::hat_7 && weapon.melee) damage.chanceDropCoin += hat->Lambda();
  if (hat == &G::hat_8 && (&weapon == &G::gun_grenade || &weapon == &G::gun_landmine)) {
    damage.amount *= 1 + hat->Lambda();
  }
}

}  // namespace

// Fire comes before SpendAmmo, so the shot leaves first and is paid for afterwards. The sniper
// rifle is left without a flash here because its shot, flash and payment all wait for ev_fire.
void Human::Shoot(const G::GunType& weapon, Vec3 pos, float chargeT) {
  UpdateUI();
  shooting = true;
  if (!weapon.customMuzzle && &weapon != &G::gun_sniper) MuzzleFlash(weapon, 0);
  Fire(weapon, pos, chargeT);
  SpendAmmo(weapon);
  PlayAttack(weapon);
}

// Needs a weapon in hand and a current slot, and reads the weapon in hand, not the one passed to
// Shoot. The result is a snapshot: a later change of level or hat does not reach shots in flight.
Damage Human::GunDamage() const {
  const G::GunType& weapon = *gunType;
  Damage damage{
      .gunType = &weapon,
      .amount = weapon.CalcDamage(gs->lvl),
      .pushback = weapon.CalcPush(gs->lvl),
      .ministun = weapon.melee ? kMeleeStun : 0,
      .poison_dps = weapon.CalcDamage_Poison(gs->lvl),
      .poison_duration = weapon.CalcDamage_PoisonDuration(gs->lvl),
      .collideSound = weapon.collideSound,
      .peff = weapon.peff,
  };
  // The quest may be null, and then allies strike at full strength.
  if (!isplayer && game->currQuestType) damage.amount *= game->currQuestType->npcDamageMod;
  // The bonuses multiply in turn: a blade of 20 with a perk of 0.1 does 22 before the hat is
  // counted.
  if (isplayer && weapon.melee) damage.amount *= 1 + G::perk_melee.CalcLambda();
  AddHatBonus(hatType, weapon, damage);
  return damage;
}

// Writes into the row it is given, so pass a copy, as FireShotgun does. A lambda of 0.4 narrows a
// spread of 10 to 6.
void Human::AdjustProjType(G::ProjType& proj) const {
  if (hatType == &G::hat_2) proj.dirAngMod *= 1 - hatType->Lambda();
}

void Human::MuzzleFlash(const G::GunType& weapon, int muzzle) {
  // Leaves before the gun's picture is touched. Past this line there must be one.
  if (weapon.muzzlePeff.empty()) return;
  constexpr float kInFrontOfGun = -0.0001f;
  const Vec3 at = MuzzlePos(muzzle);
  ParticleSystem* flash =
      CreateExplodePeff(weapon.muzzlePeff, at.x, at.y, gunAttach->Object().position.z + kInFrontOfGun);
  // Multiplied and not set, so that the effect keeps its own width when it is mirrored.
  flash->Object().scale.x *= static_cast<float>(face);
}

// The slot and the hand are both checked, since the weapon may have changed between the trigger
// and this moment of the animation. The damage is worked out only now, and this is where the round
// is paid for.
void Human::ev_fire() {
  if (!gs || gs->gunType != &G::gun_sniper || gunType != &G::gun_sniper) return;
  PlaySound(&JxAudio::sniper);
  MuzzleFlash(G::gun_sniper, 0);
  FireForward(G::proj_sniper, MuzzlePos(0), std::make_shared<Damage>(GunDamage()));
  --gs->ammo;
}

void Human::ev_tossingGrenade() { PlaySound(&JxAudio::woosh2); }

void Human::ev_tossGrenade() {
  // Emptied before any check, so each armed throw is released once at most, and a refused one does
  // not linger for a later event.
  const G::GunType* item = std::exchange(tossGunType, nullptr);
  const G::ProjType* row = ThrownForm(item);
  // After a swap in mid-throw, the other weapon would lend its damage and pay for the item.
  if (!row || item != gunType) return;

  // Taken again at release, so a human who has turned since the start of the throw throws the new
  // way.
  tossSign = static_cast<float>(face);
  const Vec3 hand = MuzzlePos(0);
  const Vec3 feet = Object().WorldPosition();
  // Start and destination are the same point, so the flight comes wholly from the velocity and
  // acceleration set below. The stun grenade carries no damage.
  Proj& thrown =
      Proj::Create(hand, hand, *row, item == &G::gun_stungrenade ? nullptr : std::make_shared<Damage>(GunDamage()));
  thrown.addvel = {tossSign * kThrow.x, kThrow.y};
  // Turns (2.5, 4) into (6.25, 10) for an ally who faces right.
  if (item == &G::gun_landmine && !isplayer && Quest::instance) thrown.addvel *= kAllyMineThrow;
  thrown.addacc = {0, -kThrowGravity};
  thrown.addangvel = G::RandomRange(30, 120);
  thrown.addangvel *= G::RandomSign();
  // The item comes to rest at the height of the thrower's feet, not of the hand. With feet at -1 a
  // medkit stops at -0.35.
  thrown.groundy = feet.y + (item == &G::gun_medkit ? kMedkitRestHeight : 0);
  thrown.depth = feet.z;
  // Run once by hand, so that what was set after Create takes effect in this frame.
  thrown.OnFrame();
  --gs->ammo;
}

// Blades, the sniper rifle and thrown items act later, at the events of their animations.
void Human::Fire(const G::GunType& weapon, Vec3 pos, float chargeT) {
  // One record is shared by all that this attack fires, and lives until the last holder lets go. A
  // change made to it through one pellet would show in the others.
  const auto damage = std::make_shared<Damage>(GunDamage());
  if (const auto* plain = std::ranges::find(kPlainGuns, &weapon, &PlainGun::gun); plain != kPlainGuns.end()) {
    PlaySound(plain->sound, 1.0f, plain->pitch);
    // The flash comes from one of muzzles 0 to 2 at random, while the shot itself leaves from the
    // given position.
    if (&weapon == &G::gun_gatling) MuzzleFlash(weapon, G::RandomInt(0, kGatlingMuzzles - 1));
    FireForward(*plain->shot, pos, damage);
  } else if (&weapon == &G::gun_shotgun) {
    FireShotgun(pos, damage);
  } else if (&weapon == &G::gun_assaultrifle) {
    PlaySound(&JxAudio::assaults);
    FireForward(AssaultRound(), pos, damage);
  } else if (&weapon == &G::gun_uzi) {
    PlaySound(&JxAudio::uzis);
    FireForward(G::proj_uzi, pos, damage);
  } else if (&weapon == &G::gun_raygun) {
    PlaySound(&JxAudio::rayguns);
    FireAhead(G::proj_rayGun, pos, kRayReach, damage);
  } else if (&weapon == &G::gun_ooze) {
    FireOoze(pos, chargeT, damage);
  } else if (&weapon == &G::gun_blaster) {
    FireBlaster(damage);
  } else if (&weapon == &G::gun_waller) {
    FireVortex();
  } else if (&weapon == &G::gun_bubbler) {
    SprayBubbles();
  } else if (&weapon == &G::gun_flamethrower) {
    SprayFlames();
  } else if (ThrownForm(&weapon)) {
    // Only arms the throw. ev_tossGrenade makes the item, and gives up if another weapon is in
    // hand by then.
    tossGunType = &weapon;
    tossSign = static_cast<float>(face);
  }
}

Proj& Human::FireForward(const G::ProjType& row, Vec3 from, const std::shared_ptr<Damage>& damage) {
  return FireAhead(row, from, row.TravelDist(), damage);
}

// The shot is aimed level: from x 3, a distance of 10 ends at 13 when facing right and at -7 when
// facing left. Its depth is the shooter's own, not the muzzle's.
Proj& Human::FireAhead(const G::ProjType& row, Vec3 from, float distance, const std::shared_ptr<Damage>& damage) {
  const auto side = static_cast<float>(face);
  Proj& shot = Proj::Create(from, from + Vec3(distance * side, 0, 0), row, damage);
  shot.depth = Object().WorldPosition().z;
  shot.Mirror(side);
  return shot;
}

void Human::FireShotgun(Vec3 from, const std::shared_ptr<Damage>& damage) {
  PlaySound(&JxAudio::shotgun1);
  PlaySound(&JxAudio::shotgunpump1, 0.25f, 0.0f, 0.4f);
  G::ProjType pellet = G::proj_shotgunPellet;
  AdjustProjType(pellet);
  // The damage is not divided: every pellet carries the full amount.
  for (int i = 0; i < kPellets; ++i) FireForward(pellet, from, damage);
}

void Human::FireOoze(Vec3 from, float chargeT, const std::shared_ptr<Damage>& damage) {
  PlaySound(&JxAudio::plops);
  G::ProjType row = G::proj_ooze;
  // Half a charge gives a scale of 0.615. The size is clamped, but the launch below grows with the
  // charge as given: half of it launches at 3.75 across and 2.1875 up.
  row.scale0 = row.scale1 = ClampedLerp(kSmallestBlob, 1.0f, chargeT);
  Proj& blob = FireForward(row, from, damage);
  blob.Object().name = "oozeproj";
  blob.chargeT = chargeT;
  blob.addacc = {0, -kBlobGravity};
  blob.addvel = Vec2(kBlobLaunch.x * static_cast<float>(face), kBlobLaunch.y) * chargeT;
  // A slightly different ground for each blob keeps them from landing along one line.
  blob.groundy = Object().WorldPosition().y + G::RandomRange(-0.1f, 0.1f);
  JxAnim::Apply(blob.Object(), "JellyAppear");
}

void Human::FireBlaster(const std::shared_ptr<Damage>& damage) {
  G::ProjType bolt = G::proj_blaster;
  for (int muzzle = 0; muzzle < kBlasterMuzzles; ++muzzle) {
    MuzzleFlash(G::gun_blaster, muzzle);
    // The facing turns the fan around with the shooter: an angle of 25 becomes -25 when facing
    // left.
    bolt.fixedDirAng =
        G::DistributeSingle(kBlasterFan, -kBlasterFan, muzzle, kBlasterMuzzles) * static_cast<float>(face);
    FireForward(bolt, MuzzlePos(muzzle), damage);
  }
}

// Effect, pull and motion sit on one object, so the pull travels with the picture. The level in
// the current slot sets its size, reach and force.
void Human::FireVortex() {
  PlaySound(&JxAudio::biogun1);
  PlaySound(&JxAudio::vortex);
  const Vec3 muzzle = MuzzlePos(0);
  SceneObject& whirl = ShowEffect("peffs/ChargePurple", Vec2(muzzle))->Object();
  whirl.scale = {Vec2(G::gun_waller.CalcZeta(gs->lvl)), 1};

  auto& hole = whirl.Add<Blackhole>();
  hole.distRad = hole.force = G::gun_waller.CalcLambda(gs->lvl);
  hole.maxage = kVortexLife;
  // Starts fast and slows down until it stands 5 ahead of the muzzle, where it spends the rest of
  // its life.
  whirl.Add<JxInterp>().Set(muzzle + Vec3(kVortexRange * static_cast<float>(face), 0, 0), kVortexFlightTime,
                            Easing::CubicOut);
}

void Human::SpendAmmo(const G::GunType& weapon) {
  const bool paysAtRelease = &weapon == &G::gun_sniper || ThrownForm(&weapon);
  // A gift passes through here as a weapon but is not in the list of guns, so it must not draw on
  // the current slot.
  const bool isGift = !G::Has(G::guns, &weapon);
  if (weapon.melee || paysAtRelease || isGift) return;
  // A steady stream pays by time, which is why ammo is a fraction: a drain of 6 a second costs 0.1
  // in a frame of a sixtieth. Other weapons pay one round a shot.
  gs->ammo -= weapon.nonstopshooting ? weapon.CalcAmmoNonstopAmmoDrain(gs->lvl) * Time::Delta() : 1;
}

void Human::PlayAttack(const G::GunType& weapon) {
  // Read before the clock is reset below. Attacks less than 0.2 seconds apart count up 0, 1, 2, 3,
  // and the remainder by three brings the fourth back to melee3. A longer pause starts again from
  // 0.
  attackSequence = timeNotAttacking < kComboWindow ? attackSequence + 1 : 0;
  timeNotAttacking = 0;
  // Stays false until the animation reaches ev_allowNextAttack.
  allowNextAttack = false;

  // Only its animations set the pace of a combo.
  const bool combo = weapon.shootAnim == "melee2";
  nextAttack = combo ? 0 : Time::Now() + weapon.CalcNextDelay(gs->lvl);
  // The call to c_str gives both branches the same type. The view stays good because the weapon's
  // row outlives this call.
  const std::string_view anim = combo ? kComboStrikes[attackSequence % kComboStrikes.size()] : weapon.shootAnim.c_str();
  SetAnim(trackIndex_attack, anim, false, weapon.shootAnimSpeed);
}
