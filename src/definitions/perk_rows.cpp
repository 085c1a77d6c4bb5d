// Every perk.
#include "definitions/perks.h"

namespace G {
namespace {

// Builds every perk from two parts: an Effect with the text and numbers of its ranks, and a row
// with its index, name, icon and button scale. Perk copies both into one PerkType, so nothing
// points back to the Effect afterwards. The effects stand above the rows because objects in one
// file are constructed from top to bottom, and a row reads its effect while it is being built.
// Perks that share kNothing are told apart from the others by its address.
struct Effect {
  const char* desc = "";
  int maxrank = 6;
  float lambda1 = 0;
  int ndecimals = 1;
  std::vector<int> iotas{};
};

// Six entries for ranks 0 to 5: the table needs maxrank + 1 values, so the two must change
// together.
const Effect kLife{.desc = "+[iota] Life", .maxrank = 5, .iotas = {0, 1, 2, 3, 4, 5}};
// lambda0 stays 0, so the bonus runs from 0 at rank 0 to 0.4 at rank 4.
const Effect kSpeed{.desc = "+[lambda%] Run Speed", .maxrank = 4, .lambda1 = 0.4f, .ndecimals = 0};
const Effect kMelee{.desc = "+[lambda%] melee weapon damage", .maxrank = 3, .lambda1 = 0.5f};
const Effect kAmmo{.desc = "+[lambda%] Ammo", .maxrank = 4, .lambda1 = 0.6f, .ndecimals = 0};
const Effect kReload{.desc = "+[lambda%] Reload Speed", .maxrank = 5, .lambda1 = 0.37f, .ndecimals = 0};
// Rank 0 already allows level 2, and rank 3 allows level 5.
const Effect kHatLevel{.desc = "Allows hats to be upgraded to level [iota]", .maxrank = 3, .iotas = {2, 3, 4, 5}};
const Effect kGunLevel{
    .desc = "Allows guns to be upgraded to level [iota]", .maxrank = 7, .iotas = {3, 4, 5, 6, 8, 10, 11, 12}};
// NumGunsCanBeEquipped adds this to its base of 2, so ranks 0, 1 and 2 give 2, 3 and 4 slots.
const Effect kSlots{
    .desc = "Allows [iota] extra <weapon|weapons> that can be equipped", .maxrank = 2, .iotas = {0, 1, 2}};
// Marks a perk without an effect. It is recognised by address, so rows must name this very object;
// another default Effect would count as discoverable.
const Effect kNothing;

PerkType Perk(int index, const char* name, const std::string& icon, float scaleForButton, const Effect& effect) {
  PerkType perk;
  // Also the position in perks and in the save, so a new perk goes at the end to keep saved ranks
  // in place.
  perk.index = index;
  perk.name = name;
  perk.sprite = "perks2/" + icon;
  perk.scaleForButton = scaleForButton;
  // Compares addresses and not contents, which works because effect is taken by reference; taken
  // by value, it would make every perk discoverable.
  perk.discoverable = &effect != &kNothing;
  perk.desc = effect.desc;
  perk.maxrank = effect.maxrank;
  perk.lambda1 = effect.lambda1;
  perk.ndecimals = effect.ndecimals;
  perk.iotas = effect.iotas;
  return perk;
}

}  // namespace

// clang-format off
//                                         name               icon                   size   effect
const PerkType perk_life        = Perk(0,  "Life",            "Icon_Heart",          0.75f, kLife);
const PerkType perk_runspeed    = Perk(1,  "Sprint",          "Icon_Run1",           1,     kSpeed);
// Keeps the default maxrank of 6, with an empty text and no table of iotas.
const PerkType perk_runAfterHit = Perk(2,  "Adrenaline",      "Icon_Run3",           1,     kNothing);
const PerkType perk_evade       = Perk(3,  "Evade",           "Icon_Jump2",          1,     kNothing);
const PerkType perk_melee       = Perk(4,  "Melee",           "Icon_Sword3",         1,     kMelee);
const PerkType perk_ammo        = Perk(5,  "Ammo",            "bullet",              0.75f, kAmmo);
const PerkType perk_reload      = Perk(6,  "Reload",          "reload2",             1,     kReload);
const PerkType perk_hatupgrade  = Perk(7,  "Tailor",          "Icon_Crown",          0.9f,  kHatLevel);
const PerkType perk_gunsmith    = Perk(8,  "Gunsmith",        "Icon_Gun4",           1,     kGunLevel);
const PerkType perk_maxequip    = Perk(9,  "Gunslinger",      "crosses",             1,     kSlots);
const PerkType perk_critical    = Perk(10, "Critical Strike", "icon_Score",          1,     kNothing);
const PerkType perk_coins       = Perk(11, "Raider",          "Icon_Money1",         1,     kNothing);
const PerkType perk_accuracy    = Perk(12, "Marksman",        "Icon_Bullseye-arrow", 1,     kNothing);
const PerkType perk_magnet      = Perk(13, "Scavenger",       "Icon_magnet",         1,     kNothing);
const PerkType perk_drive       = Perk(14, "Driver",          "Icon_Steeringwheel",  1,     kNothing);
const PerkType perk_shopping    = Perk(15, "Shopaholic",      "Icon_ShoppingCart1",  1,     kNothing);
const PerkType perk_bosskill    = Perk(16, "Boss Killer",     "Icon_Terror",         1,     kNothing);
const PerkType perk_ally        = Perk(17, "Allies",          "Icon_Boy2",           1,     kNothing);
// clang-format on

}  // namespace G
