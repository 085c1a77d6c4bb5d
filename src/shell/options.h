// The options panel, which slides down over the game and holds the touch focus.
#pragma once

#include <string_view>

#include "toolkit/comp.h"

class Tapper;
class Text;
class UIButton;

class Options : public Comp {
 public:
  static inline Ref<Options> instance;

  // Once found, the developer buttons show on every panel until the game is quit.
  static inline bool activatedDevOptions = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyNow() override;
  void OnAppPause() override;
  void OnAppQuit() override;
  const MethodTable& Methods() const override;

  void Close();
  void ShowDevOptions();

 private:
  void BindWidgets();
  void OnChange();
  void Check();
  void Disappear();
  void OnTapClose(Tapper& button);
  void OnTapReset();
  void OnTapSurrender();
  void OnTapCorner(Tapper& corner);
  UIButton& CreateDevButton(std::string_view label);
  static void TapDevButton(Comp& button, void (*action)());

  Ref<Text> tapText;
  int taptimestoreset = 16;
  Ref<Tapper> prevTapCorner;
  int ntaps = 0;
  bool showingDevOptions = false;
  float devy = 2.79f;  // of the next developer button
  bool closed = false;
};
