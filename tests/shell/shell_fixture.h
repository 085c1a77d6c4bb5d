// The real game, started from a save of the test's choosing and driven by fingers.
#pragma once

#include <fstream>
#include <functional>
#include <sstream>

#include "actors/player.h"
#include "app/settings.h"
#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "shell/options.h"
#include "support/game_test.h"

class ShellTest : public GameTest {
 protected:
  static Game& TheGame() { return *Game::instance; }
  static SaveData& Save() { return *SaveData::instance; }
  static Joystick& Stick() { return *Controls::instance->joystick; }
  static JoystickButton& Button(int slot) { return *Controls::instance->joyButtons.at(slot); }
  static SceneObject& Widget(std::string_view path) { return Options::instance->Object().Child(path); }

  // The pixel that lies so many units from an object of the interface.
  static Vec2 Beside(const SceneObject& object, Vec2 offset) {
    return TheGame().camNoEffects->WorldToScreen(Vec2(object.WorldPosition()) + offset);
  }

  std::filesystem::path SavePath() const { return data.Path() / "jxrwdat82"; }

  std::string FileBytes() const { return (std::ostringstream() << std::ifstream(SavePath()).rdbuf()).str(); }
  SavedState OnDisk() const { return DecodeSave(FileBytes()).value(); }

  // A game that is past its introduction.
  void WriteSave(const std::function<void(SavedState&)>& change = [](SavedState&) {}) {
    pilot.reset();
    SavedState state = SavedState::NewGame();
    state.playedIntro = state.beatIntro = true;
    change(state);
    std::ofstream(SavePath()) << EncodeSave(state);
  }

  // Ends with the player in the middle of the saved town, and in control.
  void EnterTown(std::vector<std::string> settings = {}) {
    if (!std::filesystem::exists(SavePath())) WriteSave();
    settings.insert(settings.end(), {"skipTitle=true", "skipRunInto=true"});
    Start(std::move(settings));
    pilot->Run(Game::circleFadeDur + 1);
    ASSERT_TRUE(TheGame().intown);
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
