// One line for each class, folder by folder.
#include "app/component_table.h"

#include "actors/enemy.h"
#include "actors/npc.h"
#include "actors/peff_proj.h"
#include "actors/player.h"
#include "actors/scooter.h"
#include "actors/truck.h"
#include "actors/wall.h"
#include "engine/scene/component_types.h"
#include "missions/battle_map.h"
#include "missions/human_hud.h"
#include "missions/human_hud_parts.h"
#include "missions/missions.h"
#include "missions/perks.h"
#include "missions/popup.h"
#include "missions/quest.h"
#include "missions/reward_announce.h"
#include "missions/reward_button.h"
#include "missions/stage_button.h"
#include "shell/ads/ads.h"
#include "shell/controls.h"
#include "shell/dev/jx_debug.h"
#include "shell/dev/jx_debug_text.h"
#include "shell/dev/scratch_components.h"
#include "shell/dev/table_dumps.h"
#include "shell/game.h"
#include "shell/options.h"
#include "shell/pause_button.h"
#include "shell/right_edge.h"
#include "shell/scenery/background.h"
#include "shell/scenery/scrolling.h"
#include "shell/title.h"
#include "shell/ui_check_box.h"
#include "shell/ui_slider.h"
#include "toolkit/alert.h"
#include "toolkit/buttons.h"
#include "toolkit/depth.h"
#include "toolkit/followers.h"
#include "toolkit/jx_audio.h"
#include "toolkit/lifetime.h"
#include "toolkit/motion_effects.h"
#include "toolkit/multi_line_text.h"

namespace {

// Ties each component class to the text name by which templates and scripts ask for it. The pairs
// are split into four functions after the source folders of the classes, and
// RegisterGameComponents runs all four. The compiler does not compare a quoted name with the class
// beside it, so a new or renamed class needs both halves changed by hand. StartGame runs the whole
// table before it loads the start-up scene, since the scene's templates refer to these names.
void RegisterToolkit() {
  ComponentType::Register<Alert>("Alert");
  ComponentType::Register<Depth>("Depth");
  ComponentType::Register<JxAudio>("JxAudio");
  ComponentType::Register<JxAutoDestroyPeff>("JxAutoDestroyPeff");
  ComponentType::Register<JxSpasm>("JxSpasm");
  ComponentType::Register<MaskedRoundButton>("MaskedRoundButton");
  ComponentType::Register<MultiLineText>("MultiLineText");
  ComponentType::Register<Tapper>("Tapper");
  ComponentType::Register<Trans>("Trans");
  ComponentType::Register<UIButton>("UIButton");
}

// Within each of the four groups the lines run in alphabetical order, which makes a missing or
// doubled name easy to spot.
void RegisterShell() {
  ComponentType::Register<Ads>("Ads");
  ComponentType::Register<ArcadeTvFilter>("ArcadeTvFilter");
  ComponentType::Register<Background>("Background");
  ComponentType::Register<BlurFilter>("BlurFilter");
  ComponentType::Register<BrightnessContrastFilter>("BrightnessContrastFilter");
  ComponentType::Register<Controls>("Controls");
  ComponentType::Register<Crosshair>("Crosshair");
  ComponentType::Register<DumpGuns>("DumpGuns");
  ComponentType::Register<Game>("Game");
  ComponentType::Register<IrisFilter>("IrisFilter");
  ComponentType::Register<Joystick>("Joystick");
  ComponentType::Register<JoystickButton>("JoystickButton");
  ComponentType::Register<JxAnimDump>("JxAnimDump");
  // This is the switch board that the settings table writes to. It comes with the start-up scene,
  // so without this line the JxDebug rows of that table would have no object to store into.
  ComponentType::Register<JxDebug>("JxDebug");
  ComponentType::Register<JxDebugText>("JxDebugText");
  ComponentType::Register<JxDebugTextPostRender>("JxDebugTextPostRender");
  ComponentType::Register<NightVisionFilter>("NightVisionFilter");
  ComponentType::Register<OldTvFilter>("OldTvFilter");
  ComponentType::Register<Options>("Options");
  ComponentType::Register<Parallax>("Parallax");
  ComponentType::Register<PauseButton>("PauseButton");
  ComponentType::Register<RainFilter>("RainFilter");
  ComponentType::Register<RgbFilter>("RgbFilter");
  ComponentType::Register<RightEdge>("RightEdge");
  ComponentType::Register<ScrollPiece>("ScrollPiece");
  ComponentType::Register<Temp>("Temp");
  ComponentType::Register<Title>("Title");
  ComponentType::Register<Tutorial>("Tutorial");
  ComponentType::Register<Tv80Filter>("Tv80Filter");
  ComponentType::Register<UICheckBox>("UICheckBox");
  ComponentType::Register<UISlider>("UISlider");
}

// A class gets a line of its own even when it is the base of another one here, because a name
// stands for exactly one class.
void RegisterActors() {
  ComponentType::Register<Creature>("Creature");
  ComponentType::Register<Enemy>("Enemy");
  ComponentType::Register<Human>("Human");
  ComponentType::Register<NPC>("NPC");
  ComponentType::Register<PeffProj>("PeffProj");
  ComponentType::Register<Player>("Player");
  ComponentType::Register<Scooter>("Scooter");
  ComponentType::Register<Truck>("Truck");
  // Wall adds no fields or methods to Comp, yet it needs a name here, because a template marks its
  // root by carrying this component.
  ComponentType::Register<Wall>("Wall");
  // The pieces are separate components with their own life, and each reads its "LifeMod" field
  // from the template when it loads.
  ComponentType::Register<WallPiece>("WallPiece");
}

void RegisterMissions() {
  ComponentType::Register<BattleMap>("BattleMap");
  ComponentType::Register<BattleMapNode>("BattleMapNode");
  ComponentType::Register<HumanHud>("HumanHud");
  ComponentType::Register<HumanHudHeart>("HumanHudHeart");
  ComponentType::Register<Missions>("Missions");
  ComponentType::Register<Perks>("Perks");
  ComponentType::Register<Popup>("Popup");
  ComponentType::Register<Quest>("Quest");
  ComponentType::Register<RewardAnnounce>("RewardAnnounce");
  ComponentType::Register<RewardButton>("RewardButton");
  ComponentType::Register<StageButton>("StageButton");
}

}  // namespace

// Has to run before ObjectTemplate::LoadStartUpScene, as StartGame does it. It runs again for each
// game started in the same process, so nothing in the four groups should count on being reached
// only once.
void RegisterGameComponents() {
  RegisterToolkit();
  RegisterShell();
  RegisterActors();
  RegisterMissions();
}
