// Every costume.
#include "definitions/skins.h"

namespace G {
namespace {

// Builds the costume rows, each through Costume, which derives the picture paths from a single
// prefix. The index passed in must equal the row's place in the `skins` array of the header,
// because saves refer to costumes by that number. A new costume therefore takes the next index,
// 17, and goes at the end of both lists. The rows hold strings and are filled in at program start,
// so another file's static initialiser must not read them.
SkinType Costume(int index, const char* name, const std::string& prefix, Vec2 hatoffset, float scale, bool legs,
                 const Gender& voice) {
  SkinType skin;
  skin.index = index;
  skin.name = name;
  skin.prefix = prefix;
  // For example, "punk" gives "hands/punkhand", while "ninja" gives "hands/grovehand". The
  // exception covers the hand only; the ninja's head is still "heads/ninjahead1".
  skin.hand = "hands/" + (prefix == "ninja" ? "grove" : prefix) + "hand";  // the ninja borrows his
  skin.head = "heads/" + prefix + "head1";
  // Copies the path just built, so it has to follow the line that sets `head`; before it, the icon
  // would be empty.
  skin.sprite = skin.head;
  skin.hatoffset = hatoffset;
  skin.scale = scale;
  skin.legs = legs;
  // Keeps the address and not a copy, so `voice` must outlive the skin. The gender constants do; a
  // temporary would leave a dangling pointer.
  skin.gender = &voice;
  return skin;
}

}  // namespace

// clang-format off
//                                          name          prefix       hat offset        scale  legs   voice
const SkinType skin_hipster   = Costume(0,  "Hipster",    "hipster",   {-0.06f, -0.22f}, 1,     true,  gender_maleZoidberg);
const SkinType skin_prom      = Costume(1,  "Prom Queen", "prom",      {-0.08f, 0},      0.95f, false, gender_femaleStrong);
const SkinType skin_punk      = Costume(2,  "Punk",       "punk",      {-0.11f, -0.02f}, 0.95f, true,  gender_femaleStrong);
const SkinType skin_dude      = Costume(3,  "Dude",       "dude",      {0, -0.04f},      1,     true,  gender_maleCaveMan);
// BeyondTheWall also uses this row, as the speaker of its briefing.
const SkinType skin_bruce     = Costume(4,  "Bruce",      "bruce",     {0, -0.11f},      1,     true,  gender_maleNerd);
const SkinType skin_butler    = Costume(5,  "Butler",     "butler",    {0, 0.02f},       0.9f,  true,  gender_maleNerd);
const SkinType skin_clown     = Costume(6,  "Clown",      "clown",     {0, 0.02f},       1,     true,  gender_maleZoidberg);
const SkinType skin_cook      = Costume(7,  "Cook",       "cook",      {0, 0.12f},       0.85f, false, gender_female);
const SkinType skin_disco     = Costume(8,  "Disco",      "disco",     {0, 0.12f},       1,     true,  gender_femaleStrong);
const SkinType skin_fatguy    = Costume(9,  "FatGuy",     "fatguy",    {-0.04f, -0.06f}, 1.1f,  true,  gender_maleCaveMan);
const SkinType skin_geek      = Costume(10, "Geek",       "geek",      {-0.01f, 0.34f},  0.95f, true,  gender_maleNerd);
const SkinType skin_granny    = Costume(11, "Granny",     "granny",    {0.32f, 0.04f},   1,     false, gender_female);
const SkinType skin_grove     = Costume(12, "Grove",      "grove",     {0.2f, 0.32f},    1,     true,  gender_maleZoidbergLow);
const SkinType skin_ninja     = Costume(13, "Ninja",      "ninja",     {0.14f, 0.12f},   1,     true,  gender_maleCaveMan);
const SkinType skin_princess  = Costume(14, "Princess",   "princess",  {0, 0},           1,     false, gender_femaleGirl);
const SkinType skin_yellow    = Costume(15, "Yellow",     "yellow",    {0.04f, 0.09f},   1,     true,  gender_maleZoidberg);
const SkinType skin_bartender = Costume(16, "Bartender",  "bartender", {0.08f, 0.29f},   1,     true,  gender_maleNerd);
// clang-format on

}  // namespace G
