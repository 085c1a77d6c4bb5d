// The pieces that the menus and the reward screens are all made of.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/sounds.h"

class MaskedRoundButton;
class MultiLineText;
class SpriteArray;

// A modal screen stands at the first depth, and its captions and loose buttons at the second.
inline constexpr float kScreenDepth = -100;
inline constexpr float kCaptionDepth = -150;

inline constexpr float kHeadlineSize = 1.5f;
inline constexpr Color kDescriptionGrey{0.9f, 0.9f, 0.9f, 1};

inline constexpr std::string_view kStarSprite = "ui/Icon_Star2b";
inline constexpr std::string_view kCoinSprite = "ui/coinsmall";
inline constexpr std::string_view kArrowSprite = "ui/Icon_Arrow1";  // points down
inline constexpr std::string_view kLockSprite = "ui/Icon_Locked";

// An empty, outlined line of interface text. `size` is a multiple of the usual line height.
MultiLineText& CreateCaption(float y0, float size = 1, Color color = {});
void SetCaption(MultiLineText& caption, std::string text);

// A hidden, centred row of cyan stars.
SpriteArray& CreateStarRow(std::string name, int count, float gap, float scale, float y);

// The longer side of the picture, before it is scaled; 0 without a sprite.
float SpanOf(const SpriteRenderer& picture);

// Scales and turns a picture so that its longer side is `span`, and its middle lies on `centre` whatever its pivot.
void FitPicture(SpriteRenderer& picture, float span, float angle, Vec3 centre);

// Puts a padlock in place of the icon.
void ShowLock(MaskedRoundButton& button);

// Shows the corner marks with a jump, or hides them.
void SetSelected(MaskedRoundButton& button, bool selected);

// A one-off effect on the interface layer.
SceneObject& ShowMenuEffect(std::string_view path, Vec3 position, float scale = 1);

// A burst on one pip of a row, if the row has that pip.
void SparkleAtPip(const SpriteArray& row, int index, float scale);

// The perks board and the mission map take the whole screen, as if on an arcade monitor.
void EnterFullScreenMenu(Game& game);
void LeaveFullScreenMenu(Game& game);
