// Bakes a drawing only when the cache does not have it.
#pragma once

#include <string>
#include <vector>

#include <string_view>
#include "bake/pictures/drawing.h"

inline constexpr std::string_view kPictureCache = "pictures";

std::vector<BakedPicture> BakeOrRecall(const std::string& svg, DrawingKind kind);
