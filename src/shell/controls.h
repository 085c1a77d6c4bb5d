// The on-screen controls, and the modes that decide what the four action buttons do.
#pragma once

#include <array>
#include <initializer_list>

#include "shell/joystick.h"
#include "shell/joystick_button.h"
#include "toolkit/comp.h"

class Controls : public Comp {
 public:
  static constexpr int kButtons = 4;

  static inline Ref<Controls> instance;

  Ref<Joystick> joystick;
  std::array<Ref<JoystickButton>, kButtons> joyButtons;
  Ref<SceneObject> pauseButton;

  // The button of each weapon slot, from the first weapon mode on.
  std::array<Ref<JoystickButton>, kButtons> shoots;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyNow() override;

  void Hide();
  void ClearLeft();               // hides the stick
  void ClearRight();              // hides the action buttons
  void ToggleCommon(bool state);  // shows or hides the pause button
  void ShowNav();

  void AsWeapons();
  void AsNPC();
  void AsAcceptDialogNoCancel();
  void AsContinueDialog();
  void AsAcceptDecline();

  // Continue, or accept and decline for a question or an offer: the buttons that answer a line of dialogue, which the
  // modes above leave up for as long as the line waits for its tap.
  void AsAnswers(bool question);

  // Shows the row on the button that it names.
  JoystickButton& Add(const G::JoyType& row);

  void StopTouches();

  // Shows each usable slot's weapon on its button, and hides the other buttons.
  void CheckWeapons();

  // A vertical stick all but ignores sideways drags.
  bool Vertical() const;
  void SetVertical(bool vertical);

  void OnPauseTap();

 private:
  void CreatePauseButton();
  bool GiveWayToLine();
  void ShowOnly(std::initializer_list<const G::JoyType*> rows);
};
