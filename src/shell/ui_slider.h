// The knob of a slider that sets one saved volume.
#pragma once

#include <string_view>

#include "definitions/save_data.h"
#include "toolkit/comp.h"
#include "toolkit/handlers.h"

class Text;

// Its parent is the track, whose child "text" is the title.
class UISlider : public Comp {
 public:
  G::callback onchange;
  SaveData::EFloatValue floatValue = SaveData::EFloatValue::None;
  float ex = 2;  // how far it travels either way

  void Load(Fields& fields) override;  // "floatValue"
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTouch(Touch touch) override;

  // From 0 to 1.
  float Range() const { return range; }
  void SetRange(float value);

  void SetTitle(std::string_view title);
  void Save() const;

 private:
  Ref<Text> titleText;
  float range = 0;
  bool sliding = false;
};
