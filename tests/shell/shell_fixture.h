// The real game, started from a save of the test's choosing and driven by fingers.
#pragma once

#include "app/settings.h"
#include "definitions/catalogue.h"
#include "shell/options.h"
#include "support/game_test.h"

class ShellTest : public GameTest {
 protected:
  static Joystick& Stick() { return *Controls::instance->joystick; }
  static JoystickButton& Button(int slot) { return *Controls::instance->joyButtons.at(slot); }
  static SceneObject& Widget(std::string_view path) { return Options::instance->Object().Child(path); }

  // The pixel that lies so many units from an object of the interface.
  static Vec2 Beside(const SceneObject& object, Vec2 offset) {
    return TheGame().camNoEffects->WorldToScreen(Vec2(object.WorldPosition()) + offset);
  }

  void StartMission(const G::QuestType& quest) {
    TheGame().currQuestType = &quest;
    TheGame().BeginQuest();
    ASSERT_TRUE(pilot->RunUntil([] { return !TheGame().intown; }, 3));
  }

  void OpenOptions() {
    pilot->Tap(*Controls::instance->pauseButton);
    ASSERT_TRUE(Options::instance);
    pilot->Run(0.6f);
  }

  void Drag(Vec2 from, Vec2 to) {
    Input::FingerDown(0, from);
    pilot->Step();
    Input::FingerMove(0, to);
    pilot->Step();
  }

  void Lift() {
    Input::FingerUp(0);
    pilot->Step(2);
  }

  void Set(std::string_view assignment) {
    ApplySetting(assignment);
    pilot->Step();
  }
};
