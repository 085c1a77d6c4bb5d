// Reads the recipes, and works out those that extend others.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bake/common/baker.h"

struct Recipe {
  fs::path file;
  std::string name;
  Json sound;
};

// One for each clip, with no "extends" left in it.
std::vector<Recipe> ReadRecipes(const fs::path& folder);
