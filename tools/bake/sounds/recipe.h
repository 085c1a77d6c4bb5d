// Turns a recipe into a clip.
#pragma once

#include <string>

#include "bake/common/baker.h"

// The bytes of a WAV file. The name seeds the clip's noise, so two clips of one recipe are never the same.
std::string BakeRecipe(const std::string& name, const Json& recipe);
