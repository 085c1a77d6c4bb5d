// Remembers what each drawing baked to, by its content, for every build folder of one user.
#pragma once

#include <string>
#include <vector>

#include "bake/pictures/drawing.h"

// The cache is the folder in ROTWALL_BAKE_CACHE, or else rotwall/pictures in the user's own. It can be deleted at any
// time, and one that cannot be written only makes baking slower.
std::vector<BakedPicture> BakeOrRecall(const std::string& svg, DrawingKind kind);
