// A player made of code. It reads the game's state, but acts by touches alone.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "pilot/bot/thumbs.h"
#include "pilot/pilot.h"

class Comp;
class InventoryButton;
class NPC;

namespace G {
struct GenType;
struct GunType;
struct HatType;
struct JoyType;
struct NPCType;
struct PerkType;
struct QuestType;
}  // namespace G

// Every wait throws BotFailure once the game has counted an error, or has stood still for two minutes.
struct BotFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Bot {
 public:
  enum class Intent { Win, Die, Surrender };

  // With a folder for them, it takes a picture of each screen and each fight that it has not seen before.
  explicit Bot(Pilot::Config config, std::filesystem::path pictureFolder = {});

  Pilot& GetPilot() { return *pilot_; }

  // Quits the game, and starts it again with what it saved.
  void Restart();

  // Goes along with whatever the game shows, menus and missions included, until the player is free to walk in town.
  void PlayUntilFree(Intent intent = Intent::Win);

  // Goes along with a mission's opening scene until the fight begins.
  void PlayUntilFight();

  // Walks over to one of that kind whom the player can reach, and taps the talk button.
  void Greet(const G::NPCType& character);

  // A town keeps the player inside its band, so that a character who stands outside it is out of reach.
  static bool CanReach(const NPC& character);

  // The menus (bot_menus.cpp). Each starts and ends with the player free in town.
  void Equip(int slot, const G::GunType& gun, bool upgrade);
  void Wear(const G::HatType& hat);
  void MovePerkPoint(const G::PerkType& from, const G::PerkType& to);

  // Opens the map and taps the mission, which leaves its briefing on the screen.
  void PickOnMap(const G::QuestType& mission);

  // False when `play` throws, after printing why, the seed, what the game was doing, and the path of a picture.
  bool Attempt(const std::function<void()>& play);

 private:
  void Step();
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& done);
  void Tap(const Comp& thing);
  void TapPlayer();
  bool TapButton(const G::JoyType& row);
  void Photograph(const std::string& name);

  bool IsFree() const;
  bool AnswerScreen();
  bool CloseMenu(Intent intent);
  void Fight(Intent intent);

  void OpenInventory(const G::NPCType& keeper);
  void Choose(const InventoryButton* button);
  void Choose(const G::GenType& thing);
  void TapPerk(const G::PerkType& perk);

  Pilot::Config config_;
  std::filesystem::path pictureFolder_;
  std::optional<Pilot> pilot_;
  Thumbs thumbs_;
  std::set<std::string> photographed_;
  std::string progress_;
  float lastProgress_ = 0;
};
