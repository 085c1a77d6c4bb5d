// The fixture that runs the real game, with its start-up scene, in a data folder of its own.
#pragma once

#include <fstream>
#include <functional>
#include <optional>

#include "actors/player.h"
#include "definitions/save_data.h"
#include "pilot/pilot.h"
#include "pilot/temp_folder.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "support/engine_test.h"
#include "support/files.h"

class GameTest : public LoggedTest {
 protected:
  static Game& TheGame() { return *Game::instance; }
  static Player& ThePlayer() { return *TheGame().player; }
  static SaveData& Save() { return *SaveData::instance; }

  // The action button that shows that row, if one does.
  static JoystickButton* ButtonFor(const G::JoyType& row) {
    JoystickButton* button = Controls::instance->joyButtons.at(row.buttonIndex);
    return button->IsRunning() && button->type == &row ? button : nullptr;
  }

  std::filesystem::path SavePath() const { return data.Path() / "jxrwdat82"; }
  std::string FileBytes() const { return ContentOf(SavePath()); }
  SavedState OnDisk() const { return DecodeSave(FileBytes()).value(); }

  // Quits the game if it runs, and leaves the save of one that is past its introduction.
  void WriteSave(const std::function<void(SaveData&)>& change = {}) {
    pilot.reset();
    SaveData save;
    save.Reset();
    save.Patch();
    save.playedIntro = save.beatIntro = true;
    if (change) change(save);
    std::ofstream(SavePath()) << EncodeSave(save);
  }

  // Quits the game first if it runs. The data folder stays, so a second start finds the save of the first.
  void Start(std::vector<std::string> settings = {}) {
    pilot.emplace(Pilot::Config{
        .engine = {.viewSize = viewSize}, .fps = fps, .dataFolder = data.Path(), .settings = std::move(settings)});
  }

  // Ends with the player in the middle of the saved town, and in control.
  void EnterTown(std::vector<std::string> settings = {}) {
    if (!std::filesystem::exists(SavePath())) WriteSave();
    settings.insert(settings.end(), {"skipTitle=on", "skipRunInto=on"});
    Start(std::move(settings));
    pilot->Run(Game::circleFadeDur + 1);
    ASSERT_TRUE(TheGame().intown);
  }

  // For the next start.
  Vec2 viewSize = Engine::Config().viewSize;
  int fps = Pilot::Config().fps;

  TempFolder data;
  std::optional<Pilot> pilot;
};
