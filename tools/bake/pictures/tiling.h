// Cuts a bitmap into the levels and tiles that the renderer loads one at a time.
#pragma once

#include <string>

#include "bake/pictures/bitmap.h"

// Tiles of a grid share their corners, so that no crack opens between them at any angle. Free tiles are cheaper to
// draw, but only meet exactly while the picture is upright.
enum class Tiling { Grid, Free };

// The bytes of a picture, laid out as engine/render/baked_picture.h says.
std::string EncodeTiles(const Bitmap& bitmap, Tiling tiling);
