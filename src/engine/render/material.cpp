// The materials that there are.
#include "engine/render/material.h"

#include "engine/core/assets.h"

// Looks the path up in a fixed table built on the first call; the pointer stays valid while the
// program runs.
const Material* Material::Find(std::string_view path) {
  static const Assets::Table<Material> materials{
      {"materials/ModelAttachment", {Blend::Alpha}},
      {"materials/Additive", {Blend::Add}},
  };
  const auto found = materials.find(path);
  return found == materials.end() ? nullptr : &found->second;
}
