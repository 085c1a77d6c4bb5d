// A box that switches one saved option.
#pragma once

#include "definitions/save_data.h"
#include "toolkit/comp.h"
#include "toolkit/handlers.h"

class SpriteRenderer;

// Its first child, if it has one, is its label.
class UICheckBox : public Comp {
 public:
  G::callback onchange;
  SaveData::EBoolValue boolType = SaveData::EBoolValue::None;

  void Load(Fields& fields) override;  // "boolType"
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyNow() override;
  void OnDestroyed() override;
  void OnTap(Touch touch) override;

  bool Toggled() const { return toggled; }
  void SetToggled(bool on);

 private:
  void DetachLabel();

  Ref<SpriteRenderer> rend;
  Ref<SceneObject> lineTextSingle;
  bool toggled = false;
};
