// Cuts a bitmap into the levels and tiles that the renderer loads one at a time.
#pragma once

#include <string>

#include "bake/pictures/bitmap.h"

// The bytes of a picture, laid out as engine/render/baked_picture.h says.
std::string EncodeTiles(const Bitmap& bitmap);
