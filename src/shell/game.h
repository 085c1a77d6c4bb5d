// The scene controller. Its parts are in game.cpp and, by topic, in the game_*.cpp files beside it.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/save_file.h"
#include "engine/render/camera.h"
#include "shell/filters/picture_filters.h"
#include "shell/filters/tv_filters.h"
#include "toolkit/comp.h"

class AudioVoice;
class Enemy;
class HumanHudCurrency;
class MultiLineText;
class NPC;
class Player;

namespace G {
struct CreatureType;
struct GenType;
struct NPCType;
struct QuestType;
struct Zone;
}  // namespace G

class Game : public Comp {
 public:
  static inline Ref<Game> instance;

  static constexpr std::string_view savePath = "jxrwdat82";
  static constexpr float circleFadeDur = 1.5f;

  // A root whose name contains one of these survives a change of scene.
  static constexpr auto commonActorsToKeep = std::to_array<std::string_view>({
      "quest",
      "Main Camera",
      "Main Camera NoEffects World",
      "Main Camera NoEffects",
      "Game",
      "JxDebugText",
      "JxDebug",
      "Controls",
      "Player",
      "bounds",
      "alert",
      "dialog",
      "humanhud",
      "jxaudio",
      "humanHudCurrency",
      "focusForcedObj",
      "shadow",
      "optionsbutton",
      "roads",
      "buildings",
      "sidewalks",
      "props",
      "city1",
      "forest1",
      "asiantown1",
      "safehouse1",
  });

  Game();
  ~Game() override;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppPause() override;
  void OnAppQuit() override;
  const MethodTable& Methods() const override;

  static void ForcedPrint(std::string_view text);

  // Actors and the things that are always on screen (game.cpp).

  Ref<Player> player;
  Ref<HumanHudCurrency> hudcurr;

  Player& CreatePlayer();
  NPC& CreateNPC(const G::NPCType& type);
  Enemy& CreateEnemy(const G::CreatureType& type);

  // For menus that cover the screen. The stick and the buttons stay hidden until a control mode shows them.
  void HideCommon();
  void ShowCommon();

  // The control set, the player's display and the currency display.
  void SetInterfaceActive(bool active);

  void Hide(std::string_view objectName);
  void Show(std::string_view objectName);

  // Cameras (game_camera.cpp).

  Ref<Camera> maincam;
  Ref<Camera> camNoEffectsWorld;
  Ref<Camera> camNoEffects;
  Ref<Camera> camTopMost;

  // Half the height of the view, and the value that it eases towards.
  float camsize = 5;
  float camsize1 = 5;

  Ref<SceneObject> objForCamToFocusOn;
  Ref<SceneObject> objForCamToFocusOnForced;  // a marker to focus on where no actor stands

  // The band that holds the camera, and the humans.
  bool camRestrict = false;
  bool camRestrictHumans = false;
  float camRestrict_x0 = 0;
  float camRestrict_x1 = 0;

  float scroll = 0;

  // The edges of the screen at its start-up size: now, and once the camera has reached the forced focus.
  float screen_x0() const;
  float screen_x1() const;
  float screen_y0() const;
  float screen_y1() const;
  float screen_x0_final() const;
  float screen_x1_final() const;
  float screen_y0_final() const;
  float screen_y1_final() const;

  void CheckScreenCurr();
  void CheckCamera();
  void SetCamX(float x);

  // Touches (game_touch.cpp).

  // While a panel holds the focus, the controls and the player ignore touches.
  Ref<SceneObject> touchFocus;

  // While on, only the listed objects are told of touches.
  bool filteredTouches = false;
  std::vector<Ref<SceneObject>> allowedTouches;

  void CheckInput();

  // Screen effects and weather (game_effects.cpp). A direction is +1 to fade in and -1 to fade out.

  Ref<BlurFilter> gaus1;
  Ref<BlurFilter> gaus2;
  Ref<Tv80Filter> tv80;
  Ref<BrightnessContrastFilter> brightConSat;
  Ref<RgbFilter> rgb;
  Ref<RainFilter> rain;
  Ref<OldTvFilter> tv_old;
  Ref<ArcadeTvFilter> noeffects_arcade2;
  Ref<IrisFilter> iris;

  float blurT = 0;
  float blurd = 0;
  float oldtvfade_d = 0;
  float raind = 0;
  Ref<AudioVoice> rainloop;

  void BlurIn();
  void BlurOut();
  void CheckBlur();
  void FadeInOldTV();
  void FadeOutOldTV();
  void BeginRain();
  void EndRain();
  void EndWeatherEffectsAndStuff();

  // The save file and the options (game_save.cpp).

  void TryToLoadGame();
  void ProceedWithSaveOrNew();
  void LoadGame();
  void NewGame();
  void NewSaveData();
  void ResetPlayerWeaponsFromSave();

  // Requests that are not instant are gathered into one write, a moment after the last of them.
  void SaveGame(bool instant, bool announce);
  void SaveGame_Final();

  void ApplyOptions();

  // Coins, stars and loot (game_loot.cpp).

  bool CanAffordCoins(int n) const;
  bool CanAffordStars(int n) const;
  void GiveCoins(int n, bool save);
  void GiveStars(int n, bool save);
  void SpendCoins(int n, bool save);
  void SpendStars(int n);

  // What the next chest offers: two things, one, or none when nothing of its kind is left to find.
  std::vector<const G::GenType*> LootOptions();

  // Towns, missions and the fades between them (game_zones.cpp, game_town.cpp).

  const G::Zone* zone = nullptr;       // the town
  const G::Zone* questzone = nullptr;  // the chapter chosen on the mission map
  const G::QuestType* currQuestType = nullptr;
  bool intown = false;
  bool fadingToBlack = false;
  int enterTownSide = -1;
  int nextzone = 0;    // the town to set up on the next return; -1 for none
  std::string nextbg;  // the backdrop to show on the next change of scene; empty for no change
  std::string currbg;
  std::vector<Ref<SceneObject>> keepObjs;  // roots that survive the next clear only
  Ref<MultiLineText> starsText;
  Ref<SceneObject> city1;
  Ref<SceneObject> forest1;
  Ref<SceneObject> asiantown1;
  Ref<SceneObject> safehouse1;

  void CircleFadeToBlack();
  void CircleFadeToClear();

  // The player runs in from the left for -1, and from the right for 1.
  void GoBackToTown(int side);
  void GoBackToTown_Final();
  void BeginQuest();
  void DoQuest();
  void ClearObjects(std::span<const std::string_view> namesToKeep);
  void SetBackground(const std::string& name);
  void SetupZone(const G::Zone& town);
  void ZoneAllowPlayerMovement();

 private:
  void CheckDeveloperSpawner();

  void SetUpCameras();
  void EaseCameraSize();

  void AddDeveloperMouse(std::vector<Touch>& touches);
  void ProcessTouches(Collider* hit, const Touch& touch);

  void SetUpFilters();
  void CheckOldTV();
  void CheckRain();
  void StopRain();
  bool WeatherIsOn() const;

  void FlushSave();
  void ApplyDeveloperPreset();
  void CurrencyChanged(bool save);

  void FrameTown();
  void PopulateTown();
  void RunIntoTown();
  void EndRunIntoTown();
  void CreateStarsText();
  void AnnounceTown();

  float nextCheckEnemies = 0;

  std::vector<Ref<SceneObject>> objectsBeingTouched;
  std::vector<Ref<SceneObject>> newBeingTouched;
  Vec2 mousepos0;
  bool prevmousedown = false;

  bool save_announce = false;
  std::unique_ptr<SaveData> saveData_;
  SaveFile saveFile_;
  bool saveOpened_ = false;  // until then the state is a stand-in, and must not reach the file
};
