// Short texts set as a row of glyph sprites.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"

class SceneObject;
struct Sprite;

namespace G {

inline constexpr std::string_view kDigitGlyphs = "0123456789,!?-%()+xscdef*";

// One sprite for each of kDigitGlyphs. It is empty until a caller fills it.
inline std::vector<const Sprite*> digits;

// Returns the row. Throws for a character that `digits` has no entry for.
SceneObject& CreateDigitsChildren(std::string_view str, float scale, bool center, SceneObject* parent = nullptr);
SceneObject& CreateDigitsChildren(int n, float scale, bool center, SceneObject* parent = nullptr);

// The glyphs from "x" on are pictures, and keep their own colours.
void SetDigitsColor(SceneObject& digitChildren, Color color);

}  // namespace G
