// Resolves and checks a figure's skeleton.json.
#pragma once

#include "bake/common/baker.h"

// The figure as the game loads it: in units with y up, and with indices in place of the names of bones, slots and
// pieces. `skins` holds each skin's pictures by piece. Throws an AssetError for a name that leads nowhere.
Json BakeFigure(const fs::path& folder, const Json& skins);
