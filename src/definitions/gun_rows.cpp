// Every weapon picture and every weapon.
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "definitions/constants.h"
#include "definitions/guns.h"

namespace G {
namespace {

// Lifts flat picture coordinates into a GunData, with z at 0 for each point. The one string
// becomes both name and sprite, and it decides the image, whatever the variable is called: gd_uzi
// shows "pistolshotgun". The return fills GunData by position, so its order must follow the order
// of the fields there.
GunData Picture(const char* sprite, Vec2 hand, Vec2 trigger, Vec2 muzzle,
                std::initializer_list<Vec2> moreMuzzles = {}) {
  // Points that are not given stay zero: the gatling passes two extra muzzles, so its muzzle4 is
  // zero. std::copy checks no bounds, so a list may hold at most three points, one for each of
  // muzzle2 to muzzle4.
  std::array<Vec2, 3> more{};
  std::copy(moreMuzzles.begin(), moreMuzzles.end(), more.begin());
  return {sprite, sprite, {hand, 0}, {trigger, 0}, {muzzle, 0}, {more[0], 0}, {more[1], 0}, {more[2], 0}};
}

// A row of kLooks. It holds only addresses, plain character pointers and numbers, so the table can
// be constexpr and is ready before the first weapon is built at startup. Rows are filled by
// position, so a field added or moved here needs the same change in the columns.
struct Looks {
  // The key that ApplyLineOf compares. Only the address counts, which is fixed even while the
  // weapon itself is still being built.
  const GunType* gun;
  const char* name;
  const GunData* data;
  float scaleForButton, scale0;
  bool discoverable;
};

// A row of kHandling. There is no column for GunType::melee, since Apply derives it from the slot.
struct Handling {
  const GunType* gun;
  GunClass gunClass;
  WeaponSlot slot;
  HoldHand holdHand;
  const char* shootAnim;
  float shootAnimSpeed;
  const char* muzzlePeff;
};

// A row of kPower. Coin, star and box have none, so they keep the defaults of GunType for these
// fields, such as a damage of 0 and a magazine of 10.
struct Power {
  const GunType* gun;
  // The multipliers describe the top level, not a step per level. The nail gun goes from 35 damage
  // to 35 x 2 = 70, and its delay from 0.9 to 0.9 x 0.335, about 0.3 seconds. A multiplier below 1
  // on the delay therefore means faster fire.
  float dmg0, dmgMult, nextDelay0, nextDelayMult;
  // The axe and the dagger have -1 here, as 0 or less marks a weapon that needs no ammunition.
  int ammo0;
  float ammoMult, replenishShare, replenishOneIn, replenishMult;
};

using enum GunClass;
using enum HoldHand;
using enum WeaponSlot;

// Rows without a flash carry an empty string rather than a null pointer, because Apply assigns the
// value to a std::string, which must not be given null.
constexpr const char* kOrangeFlash = "peffs/BulletMuzzleOrange";

// clang-format off
constexpr Looks kLooks[] = {
//                      name                picture           icon   in hand in chests
    {&gun_nailgun,      "Nail Gun",         &gd_nailgun,      0.7f,  0.5f,   false},
    {&gun_axe,          "Axe",              &gd_axe,          1,     0.8f,   false},
    {&gun_assaultrifle, "Assault Rifle",    &gd_assaultrifle, 1.5f,  0.65f,  false},
    {&gun_shotgun,      "Shotgun",          &gd_shotgun,      1.25f, 0.65f,  false},
    {&gun_uzi,          "Uzi",              &gd_uzi,          0.8f,  0.7f,   true},
    {&gun_raygun,       "Ray Gun",          &gd_raygun,       0.8f,  0.7f,   true},
    {&gun_rustgun,      "Rust Gun",         &gd_rustgun,      1.25f, 0.6f,   true},
    {&gun_ooze,         "The Oozer",        &gd_oozegun,      1,     0.7f,   true},
    {&gun_dagger,       "Dagger",           &gd_dagger,       1.1f,  0.9f,   true},
    {&gun_grenade,      "Grenade",          &gd_grenade,      0.7f,  0.45f,  true},
    {&gun_landmine,     "Landmines",        &gd_landmine,     0.8f,  0.6f,   false},
    {&gun_stungrenade,  "Flashbang",        &gd_stungrenade,  0.8f,  0.5f,   true},
    {&gun_medkit,       "Medkit",           &gd_medkit,       0.75f, 0.6f,   true},
    {&gun_pistol,       "Pistol",           &gd_pistol,       0.8f,  0.5f,   true},
    {&gun_snub,         "Revolver",         &gd_snub,         0.8f,  0.5f,   true},
    {&gun_bubbler,      "Bubbler",          &gd_bubbles,      0.8f,  0.5f,   true},
    {&gun_waller,       "Vortex",           &gd_wallgun,      1,     0.4f,   true},
    {&gun_flintlock,    "Double Flintlock", &gd_flintlock,    1.25f, 0.5f,   true},
    {&gun_sniper,       "Sniper Rifle",     &gd_sniper,       1.25f, 0.5f,   true},
    {&gun_bazooka,      "Bazooka",          &gd_bazooka,      1.25f, 0.5f,   false},
    {&gun_gatling,      "Gatling",          &gd_gatling,      1.1f,  0.5f,   false},
    {&gun_blaster,      "Blaster",          &gd_blaster,      1.1f,  0.5f,   false},
    {&gun_flamethrower, "Flamethrower",     &gd_flamethrower, 1.1f,  0.5f,   false},
    {&gun_coin,         "Coin",             &gd_coin,         1,     0.5f,   false},
    {&gun_star,         "Star",             &gd_star,         1,     0.75f,  false},
    {&gun_box,          "Box",              &gd_box,          1,     0.75f,  false},
};

constexpr Handling kHandling[] = {
//                      class        slot       grip               animation      speed flash
    {&gun_nailgun,      BulletSmall, SmallGuns, OneHanded,         "shoot2",      3,    kOrangeFlash},
    {&gun_axe,          MeleeSharp,  Melee,     MeleeOneHanded,    "melee1",      1.5f, ""},
    {&gun_assaultrifle, BulletLarge, BigGuns,   TwoHanded,         "shoot3",      3,    "peffs/BulletMuzzleBlue"},
    {&gun_shotgun,      BulletLarge, BigGuns,   TwoHanded,         "shoot1",      3,    kOrangeFlash},
    {&gun_uzi,          BulletSmall, BigGuns,   TwoHanded,         "shoot3",      3,    kOrangeFlash},
    {&gun_raygun,       Energy,      SmallGuns, OneHanded,         "shoot2",      3,    "peffs/RayGunMuzzle"},
    {&gun_rustgun,      Energy,      BigGuns,   TwoHanded,         "shoot3",      3,    "peffs/RustGunMuzzle"},
    {&gun_ooze,         Bio,         BigGuns,   OneHanded,         "shoot1",      3,    ""},
    {&gun_dagger,       MeleeSharp,  Melee,     MeleeOneHanded,    "melee2",      1.2f, ""},
    {&gun_grenade,      Thing,       Special,   OneHandedExtended, "tossGrenade", 1,    ""},
    {&gun_landmine,     Thing,       Special,   OneHandedExtended, "tossGrenade", 1,    ""},
    {&gun_stungrenade,  Thing,       Special,   OneHandedExtended, "tossGrenade", 1,    ""},
    {&gun_medkit,       Thing,       Special,   OneHandedExtended, "tossGrenade", 1,    ""},
    {&gun_pistol,       BulletSmall, SmallGuns, OneHanded,         "shoot2",      3,    kOrangeFlash},
    {&gun_snub,         BulletSmall, SmallGuns, OneHanded,         "shoot2",      3,    kOrangeFlash},
    {&gun_bubbler,      BulletSmall, SmallGuns, OneHanded,         "",            3,    ""},
    {&gun_waller,       BulletSmall, SmallGuns, OneHanded,         "shoot2",      3,    "peffs/RayGunMuzzle"},
    {&gun_flintlock,    BulletSmall, SmallGuns, TwoHanded,         "shoot2",      3,    kOrangeFlash},
    {&gun_sniper,       BulletSmall, BigGuns,   TwoHanded,         "shoot4",      3,    kOrangeFlash},
    {&gun_bazooka,      BulletLarge, BigGuns,   TwoHanded,         "shoot2",      3,    ""},
    {&gun_gatling,      BulletLarge, BigGuns,   TwoHanded,         "shoot3",      3,    kOrangeFlash},
    {&gun_blaster,      Energy,      SmallGuns, TwoHanded,         "shoot3",      3,    "peffs/BlasterMuzzle"},
    {&gun_flamethrower, Energy,      BigGuns,   TwoHanded,         "shoot3",      3,    ""},
    {&gun_coin,         BulletSmall, BigGuns,   OneHanded,         "",            1,    kOrangeFlash},
    {&gun_star,         BulletSmall, BigGuns,   OneHanded,         "",            1,    kOrangeFlash},
    {&gun_box,          BulletSmall, BigGuns,   OneHanded,         "",            1,    kOrangeFlash},
};

// "x top" multiplies what stands to its left at the top level. A magazine refills by a share and by single shots.
constexpr Power kPower[] = {
//                      damage x top delay  x top   ammo x top share/10 s s/shot x top
    {&gun_nailgun,      35,    2,    0.9f,  0.335f, 25,  1,    0,         1.8f,  1.5f},
    {&gun_axe,          60,    3,    1.2f,  1,      -1,  1.5f, 1,         1,     2},
    {&gun_assaultrifle, 9,     3,    0.1f,  1,      30,  1.5f, 0,         0.4f,  2},
    {&gun_shotgun,      25,    3,    1.3f,  1,      10,  1.8f, 0,         2.25f, 1.2f},
    {&gun_uzi,          11,    3,    0.08f, 1,      50,  1.5f, 0,         0.6f,  2},
    {&gun_raygun,       9,     3,    0.6f,  1,      10,  1.5f, 0,         1,     2},
    {&gun_rustgun,      9,     3,    0.9f,  1,      10,  1.5f, 0,         1.5f,  2},
    {&gun_ooze,         9,     3,    0.1f,  1,      10,  1.5f, 1,         1,     2},
    {&gun_dagger,       9,     3,    1,     1,      -1,  1.5f, 1,         1,     2},
    {&gun_grenade,      100,   3,    0.75f, 1,      2,   1.5f, 0,         5,     2},
    {&gun_landmine,     90,    3,    0.6f,  1,      4,   1.5f, 0,         4,     2},
    {&gun_stungrenade,  0,     3,    0.75f, 1,      1,   1.5f, 0,         15,    2},
    {&gun_medkit,       0,     3,    0.75f, 1,      2,   1.5f, 0,         6,     2},
    {&gun_pistol,       25,    3,    0.3f,  1,      25,  2,    0,         0.8f,  2},
    {&gun_snub,         55,    3,    0.6f,  1,      6,   1,    0,         2.3f,  1.8f},
    {&gun_bubbler,      10,    3,    0.4f,  1,      40,  1.5f, 0,         0.75f, 2},
    {&gun_waller,       0,     1,    1,     1,      3,   1,    0,         8,     1},
    {&gun_flintlock,    120,   3,    0.35f, 1,      2,   1,    0,         5,     1.2f},
    {&gun_sniper,       5,     3,    1.5f,  1,      12,  1.5f, 0,         5,     1.2f},
    {&gun_bazooka,      5,     3,    0.5f,  1,      20,  1.5f, 0,         4,     1.2f},
    {&gun_gatling,      9,     3,    0.1f,  1,      30,  1.5f, 0,         0.4f,  2},
    {&gun_blaster,      9,     3,    0.6f,  1,      30,  1.5f, 0,         0.4f,  2},
    {&gun_flamethrower, 9,     3,    0.6f,  1,      80,  1.5f, 0,         0.4f,  2},
};
// clang-format on

void Apply(const Looks& line, GunType& gun) {
  // The assignment copies the characters into the weapon's own string. The overloads of Apply
  // differ only in the type of the line, which lets ApplyLineOf serve all three tables.
  gun.name = line.name;
  gun.data = line.data;
  gun.scaleForButton = line.scaleForButton;
  gun.scale0 = line.scale0;
  gun.discoverable = line.discoverable;
}

// A field added to Handling takes effect only once it is copied here; otherwise the weapon
// silently keeps the default from GunType.
void Apply(const Handling& line, GunType& gun) {
  gun.gunClass = line.gunClass;
  gun.slot = line.slot;
  // Derived, so that the flag cannot disagree with the slot. The axe and the dagger are the rows
  // that get true.
  gun.melee = line.slot == Melee;
  gun.holdHand = line.holdHand;
  gun.shootAnim = line.shootAnim;
  gun.shootAnimSpeed = line.shootAnimSpeed;
  gun.muzzlePeff = line.muzzlePeff;
}

// The column names are shorter than the fields they fill: replenishShare is the share of the
// magazine refilled over ten seconds, while replenishOneIn is the number of seconds per single
// shot.
void Apply(const Power& line, GunType& gun) {
  gun.dmg0 = line.dmg0;
  gun.dmgMult = line.dmgMult;
  gun.nextDelay0 = line.nextDelay0;
  gun.nextDelayMult = line.nextDelayMult;
  gun.ammo0 = line.ammo0;
  gun.ammoMult = line.ammoMult;
  gun.ammoReplenishOver10Seconds = line.replenishShare;
  gun.ammoReplenishOneInSeconds = line.replenishOneIn;
  gun.ammoReplenishMult = line.replenishMult;
}

// Scans the whole table and applies the line whose key is this weapon. With no such line the
// weapon is left as it was, without an error, so a forgotten row shows up as default values. If a
// weapon had two lines, the later one would win.
void ApplyLineOf(const GunType* row, const auto& table, GunType& gun) {
  for (const auto& line : table) {
    if (line.gun == row) Apply(line, gun);
  }
}

// Finds a weapon's place in `guns` or `gunsOrder` by comparing addresses. The result is optional
// because 0 is a real position: the nail gun is at 0 in `guns` and at 3 in `gunsOrder`, while the
// coin is in neither.
std::optional<int> PositionIn(const auto& list, const GunType* row) {
  const auto found = std::find(list.begin(), list.end(), row);
  return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

// Gathers a row's lines from the tables. `addQuirks` sets what too few weapons have to deserve a column.
GunType Weapon(const GunType* row, void (*addQuirks)(GunType&) = nullptr) {
  // Starts from the defaults of GunType. `row` is the address of the very object that this call
  // initializes, so it may be compared here but must not be read through.
  GunType gun;
  ApplyLineOf(row, kLooks, gun);
  ApplyLineOf(row, kHandling, gun);
  ApplyLineOf(row, kPower, gun);
  // The coin, the star and the box are not in `guns`, so they skip this block. Their index stays
  // 0, which is also the nail gun's, so an index alone does not tell them apart.
  if (const auto index = PositionIn(guns, row)) {
    // Taken from the list, so moving a weapon within `guns` changes its index, and with it the
    // saved record it belongs to.
    gun.index = *index;
    // Needs the line from kLooks to have been applied, as that sets `data`; a weapon in `guns`
    // without such a line would read through a null pointer here. It also reads a string of the
    // picture, which must already be built. For the Uzi the result is "guns/pistolshotgun".
    gun.sprite = "guns/" + gun.data->sprite;
  }
  // A lower number is offered earlier: the axe gets 0 and the pistol 1. Coin, star and box fall
  // back to 0, but they are not discoverable.
  gun.lootPriority = PositionIn(gunsOrder, row).value_or(0);
  // Runs last, so a quirk sees the finished weapon and overrides what the tables set.
  if (addQuirks) addQuirks(gun);
  return gun;
}

}  // namespace

// The pictures come first, as the weapons read them.
// clang-format off
//                                      sprite           hand              trigger           muzzle
const GunData gd_assaultrifle = Picture("assaultrifle",  {1.13f, 0.05f},   {-0.78f, -0.26f}, {3.261f, 0.442f});
const GunData gd_oozegun      = Picture("oozegun",       {0.68f, 0.29f},   {0.57f, 0.27f},   {1.65f, 1.15f});
const GunData gd_uzi          = Picture("pistolshotgun", {0.63f, 0.37f},   {-0.61f, 0.09f},  {1.21f, 0.74f});
const GunData gd_raygun       = Picture("raygun",        {-0.34f, -0.64f}, {-0.37f, -0.52f}, {1.31f, -0.01f});
const GunData gd_rustgun      = Picture("rustgun",       {1.05f, -0.78f},  {-1.5f, -0.42f},  {1.59f, -0.02f});
const GunData gd_shotgun      = Picture("shotgun",       {1.17f, -0.12f},  {-0.81f, -0.35f}, {2.24f, 0.39f});
const GunData gd_dagger       = Picture("dagger",        {0.08f, -0.99f},  {0.05f, -1},      {0.07f, 1.16f});
const GunData gd_axe          = Picture("axe",           {-0.58f, -0.88f}, {-0.61f, -0.89f}, {0.94f, 1.09f});
const GunData gd_nailgun      = Picture("nailgun",       {-0.22f, -0.28f}, {-0.16f, -0.26f}, {1.74f, 0.82f});
const GunData gd_grenade      = Picture("grenade",       {-0.67f, -0.34f}, {0.72f, -0.15f},  {0.7f, -0.23f});
const GunData gd_stungrenade  = Picture("flashgrenade",  {-0.45f, -0.48f}, {0.22f, -0.26f},  {0.23f, -0.34f});
const GunData gd_landmine     = Picture("landmine",      {-0.75f, -0.36f}, {0.72f, -0.15f},  {0.7f, -0.23f});
const GunData gd_medkit       = Picture("medkit",        {-0.86f, 0.77f},  {0.72f, -0.15f},  {0.7f, -0.23f});
const GunData gd_pistol       = Picture("pistol",        {0.01f, -0.15f},  {-0.08f, -0.28f}, {1.59f, 0.61f});
const GunData gd_bubbles      = Picture("bubblesgun",    {1.22f, -0.9f},   {0.14f, -0.71f},  {1.29f, 0.68f});
const GunData gd_wallgun      = Picture("wallgun",       {1.49f, 0.34f},   {0.06f, 0.09f},   {1.83f, 1.19f});
const GunData gd_flintlock    = Picture("flintlock",     {-0.77f, -0.41f}, {-0.89f, -0.4f},  {2.04f, 0.46f});
const GunData gd_snub         = Picture("snub",          {0.16f, -0.35f},  {0.11f, -0.29f},  {2.15f, 0.74f});
const GunData gd_sniper       = Picture("sniperrifle",   {1.24f, -0.27f},  {-1.05f, -0.45f}, {4.02f, 0.22f});
const GunData gd_bazooka      = Picture("bazooka",       {0.32f, -0.8f},   {-1.62f, -0.53f}, {3.38f, 0.25f});
const GunData gd_flamethrower = Picture("flamethrower",  {1.55f, 0.27f},   {-0.22f, 0.07f},  {3.1f, 0.96f});
const GunData gd_box          = Picture("box1",          {0.73f, -0.37f},  {0.98f, -0.37f},  {0.9f, -0.49f});

const GunData gd_coin = Picture("coin", {1.038f, 0.454f}, {1.007998f, 0.4540001f}, {0.9879987f, 0.3740001f});
const GunData gd_star = Picture("Icon_Star2b", {0.37f, -0.24f}, {0.3800014f, -0.1299993f}, {0.3600017f, -0.2099986f});
// Three muzzles: the one in the common column and two more. The fourth stays zero.
const GunData gd_gatling = Picture("gatling", {2.21f, -0.61f}, {-1.29f, -0.93f}, {3.24f, 0.25f},
                                   {{3.240002f, -0.25f}, {3.240002f, 0.91f}});
// The one picture that fills all four muzzles, listed from top to bottom.
const GunData gd_blaster = Picture("blaster", {1.03f, -0.69f}, {-1.93f, -0.68f}, {2.97f, 2.2f},
                                   {{2.88f, 1.14f}, {2.87f, 0.05f}, {2.56f, -0.92f}});
// clang-format on

const GunType gun_nailgun = Weapon(&gun_nailgun);
// Each weapon passes its own address as the key to the tables. Objects within one source file are
// initialized in the order of their definitions, so these must stay below the pictures. Startup
// code in another source file cannot rely on them being ready.
const GunType gun_axe = Weapon(&gun_axe);
const GunType gun_assaultrifle = Weapon(&gun_assaultrifle);
const GunType gun_shotgun = Weapon(&gun_shotgun);
const GunType gun_uzi = Weapon(&gun_uzi);
const GunType gun_raygun = Weapon(&gun_raygun);
const GunType gun_rustgun = Weapon(&gun_rustgun);
// The only weapon with a charge time; the others keep 0 and take none. The lambda must capture
// nothing, as Weapon accepts a plain function pointer.
const GunType gun_ooze = Weapon(&gun_ooze, [](GunType& gun) { gun.chargeTime = 2.5f; });
const GunType gun_dagger = Weapon(&gun_dagger);
const GunType gun_grenade = Weapon(&gun_grenade);
// With companions, the two barrage values shape the use of mines: a burst is cut to a fifth of its
// length and is followed by 3 extra seconds of pause.
const GunType gun_landmine = Weapon(&gun_landmine, [](GunType& gun) {
  gun.hideIfNoAmmo = true;
  gun.nextBarrageTime = 3;
  gun.barrageDurMod = 0.2f;
});
const GunType gun_stungrenade = Weapon(&gun_stungrenade, [](GunType& gun) { gun.hideIfNoAmmo = true; });
const GunType gun_medkit = Weapon(&gun_medkit, [](GunType& gun) { gun.hideIfNoAmmo = true; });
const GunType gun_pistol = Weapon(&gun_pistol);
const GunType gun_snub = Weapon(&gun_snub);
// At level 1 a full magazine of 40, drained at 3 a second, lasts about 13 seconds without refills.
// The poison grows from 31 a second to 31 x 4 = 124 at the top level. poisondpsMul has to be set
// along with poisondps0, since it defaults to 0 rather than 1.
const GunType gun_bubbler = Weapon(&gun_bubbler, [](GunType& gun) {
  gun.nonstopshooting = true;
  gun.nonstopshooting_drain0 = 3;
  gun.poisondps0 = 31;
  gun.poisondpsMul = 4;
  gun.collideSound = "bubbler3";
  gun.peff = "peffs/PoisonExplosion";
});
// These pairs give start and end values, not multipliers: lambda goes from 1.5 to 2.5 and zeta
// from 0.8 to 1.5. The damage in kPower is 0, so the growth lies here.
const GunType gun_waller = Weapon(&gun_waller, [](GunType& gun) {
  gun.lambda0 = 1.5f;  // the reach and force of the vortex
  gun.lambda1 = 2.5f;
  gun.zeta0 = 0.8f;  // its size
  gun.zeta1 = 1.5f;
});
const GunType gun_flintlock = Weapon(&gun_flintlock);
const GunType gun_sniper = Weapon(&gun_sniper);
const GunType gun_bazooka = Weapon(&gun_bazooka);
const GunType gun_gatling = Weapon(&gun_gatling, [](GunType& gun) { gun.customMuzzle = true; });
const GunType gun_blaster = Weapon(&gun_blaster, [](GunType& gun) { gun.customMuzzle = true; });
// Drains at the same rate as the bubbler, but from a magazine of 80, which lasts about 27 seconds
// at level 1 without refills.
const GunType gun_flamethrower = Weapon(&gun_flamethrower, [](GunType& gun) {
  gun.customMuzzle = true;
  gun.nonstopshooting = true;
  gun.nonstopshooting_drain0 = 3;
});
const GunType gun_coin = Weapon(&gun_coin);
// Sets the tint that the coin and the box leave at the default.
const GunType gun_star = Weapon(&gun_star, [](GunType& gun) { gun.color = cyantint; });
const GunType gun_box = Weapon(&gun_box);

}  // namespace G
