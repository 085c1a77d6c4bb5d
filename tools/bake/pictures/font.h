// Bakes the game's one typeface as a sheet of distance fields.
#pragma once

#include "bake/common/baker.h"

// Writes font.json (the measures, in line heights) and font.bin (one byte a pixel).
void BakeFont(const fs::path& typeface, const fs::path& baked);
