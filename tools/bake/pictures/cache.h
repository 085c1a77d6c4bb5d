// Bakes a drawing only when the cache does not have it.
#pragma once

#include <string>
#include <vector>

#include "bake/pictures/drawing.h"

std::vector<BakedPicture> BakeOrRecall(const std::string& svg, DrawingKind kind);
