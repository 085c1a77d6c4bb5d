// Widgets that turn a tap into a call. Each needs a collider on its own object.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "toolkit/comp.h"
#include "toolkit/corner_selection.h"
#include "toolkit/gen_type.h"
#include "toolkit/handlers.h"

class Tapper : public Comp {
 public:
  using OnTapFunc = Handlers<Tapper>;

  OnTapFunc ontapfunc;

  void OnTap(Touch /*touch*/) override { ontapfunc(*this); }
};

// Its label is the text of the child "lineTextSingle".
class UIButton : public Comp {
 public:
  G::callback ontap;
  Ref<Text> label;

  const std::string& Label() const { return label->text; }
  void SetLabel(std::string_view text) { label->text = text; }

  void OnCreate() override;
  void OnTap(Touch /*touch*/) override { ontap(*this); }
};

// A round icon button with the children "sprite", "icon", "mask" and "digits", as in "prefabs/roundbutton".
class MaskedRoundButton : public Comp {
 public:
  G::callback ontap;
  Ref<Text> digits;
  Ref<CornerSelection> corn;  // a screen selects the button by activating this one's object

  // Null until there is an icon.
  Ref<SpriteRenderer> basecircle;
  Ref<SpriteRenderer> rend;
  Ref<SpriteMask> spriteMask;

  // Null leaves the icon as it is.
  const G::GenType* GenType() const { return genType_; }
  void SetGenType(const G::GenType* genType);

  // An empty path changes nothing. It may be called before OnCreate.
  void CustomIcon(std::string_view icon, float scale, float ang, bool masked);

  void OnCreate() override;
  void OnTap(Touch touch) override;

 private:
  const G::GenType* genType_ = nullptr;
};
