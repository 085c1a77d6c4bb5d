// Costumes and the voices that go with them.
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "toolkit/gen_type.h"

namespace G {

// Describes how a costume looks and sounds. A SkinType points to one of the shared Gender
// constants, and the `skins` array lists the costumes so that a saved number leads back to its
// row. That works only while each skin's index equals its position in the array, so the order must
// not change.
struct Gender {
  bool male = false;
  float pitchMod = 0;
  // The default of 0 is outside the range, so a new voice has to set its pack.
  int pack = 0;  // 1 to 3
};

// This and gender_female have the same pack and pitch, so `male` alone tells them apart.
inline constexpr Gender gender_maleCaveMan{.male = true, .pack = 1};
inline constexpr Gender gender_maleZoidberg{.male = true, .pack = 2};
inline constexpr Gender gender_maleZoidbergLow{.male = true, .pitchMod = -0.15f, .pack = 2};
inline constexpr Gender gender_maleNerd{.male = true, .pack = 3};
inline constexpr Gender gender_femaleStrong{.pitchMod = -0.15f, .pack = 1};
inline constexpr Gender gender_female{.pack = 1};
inline constexpr Gender gender_femaleGirl{.pitchMod = 0.25f, .pack = 1};

struct SkinType : GenType {
  int index = 0;       // position in `skins`, and of the saved record
  std::string prefix;  // the skeleton's skin
  std::string hand;    // drawn on a held weapon
  std::string head;    // also the icon
  Vec2 hatoffset{};
  float scale = 1;
  bool legs = true;
  // Not owned. It is null until set, which Costume does for its rows.
  const Gender* gender = nullptr;
  float shadowy = 0;
};

// The `extern` is needed because a const at namespace scope is otherwise private to its own file.
extern const SkinType skin_hipster;
extern const SkinType skin_prom;
extern const SkinType skin_punk;
extern const SkinType skin_dude;
extern const SkinType skin_bruce;
extern const SkinType skin_butler;
extern const SkinType skin_clown;
extern const SkinType skin_cook;
extern const SkinType skin_disco;
extern const SkinType skin_fatguy;
extern const SkinType skin_geek;
extern const SkinType skin_granny;
extern const SkinType skin_grove;
extern const SkinType skin_ninja;
extern const SkinType skin_princess;
extern const SkinType skin_yellow;
extern const SkinType skin_bartender;

// In save order.
inline constexpr auto skins = std::to_array<const SkinType*>({
    &skin_hipster,
    &skin_prom,
    &skin_punk,
    &skin_dude,
    &skin_bruce,
    &skin_butler,
    &skin_clown,
    &skin_cook,
    &skin_disco,
    &skin_fatguy,
    &skin_geek,
    &skin_granny,
    &skin_grove,
    &skin_ninja,
    &skin_princess,
    &skin_yellow,
    &skin_bartender,
});

}  // namespace G
