// One line of text on a panel, which pops up and fades away.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "toolkit/comp.h"

// The scene holds one for each position, with the children "text" and "back", as in "prefabs/alert".
class Alert : public Comp {
 public:
  enum class Position { Bottom, TopRight };

  static inline Ref<Alert> instanceBottom;
  static inline Ref<Alert> instanceTopRight;

  Position position = Position::Bottom;
  Ref<Text> textField;
  Ref<SpriteRenderer> back;
  float fadeT = 0;  // from opaque to gone
  bool fading = false;
  bool animNext = false;
  std::string textToDisplay;

  // Shows a text after `delay`, popping up if `anim`. With `fade`, it starts to fade `timeToFade` after this call.
  // A time of 0 or less means at once, and an empty text hides the alert.
  void ChangeText(std::string_view text, float delay = -1, float timeToFade = -1, bool anim = true, bool fade = true);
  void ChangeText_Final();

  // Also drops a text that is still waiting to be shown.
  void Fade();
  void NoFade();

  const MethodTable& Methods() const override;
  void Load(Fields& fields) override;  // "position": "bottom" or "top-right"
  void OnCreate() override;
  void OnFrame() override;
};
