// The layers and depths that decide which camera draws an object, and in front of what.
#pragma once

namespace G {

// The main camera draws these, with the screen effects.
inline constexpr int layer_default = 0;
inline constexpr int layer_transparentFX = 1;
inline constexpr int layer_ignoreRayCast = 2;
inline constexpr int layer_water = 4;
inline constexpr int layer_ui = 5;
inline constexpr int layer_debug = 8;

// Each of these has a camera of its own.
inline constexpr int layer_noeffectsworld = 9;  // labels that stand in the world
inline constexpr int layer_noeffects = 10;      // menus and the heads-up display
inline constexpr int layer_topmost = 11;

// Particle effects show in front of every actor.
inline constexpr float peffDepth = -50;

}  // namespace G
