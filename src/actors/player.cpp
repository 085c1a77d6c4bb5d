// The player's frame, walking and driving, death and revival.
#include "actors/player.h"

#include "actors/npc.h"
#include "actors/scooter.h"
#include "actors/truck.h"
#include "definitions/zones.h"
#include "missions/dialog.h"
#include "missions/human_hud.h"
#include "missions/inventory.h"
#include "missions/perks.h"
#include "missions/quest.h"
#include "missions/reward_announce.h"
#include "missions/reward_boxes.h"
#include "shell/controls.h"
#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "shell/game_over.h"
#include "toolkit/hand_alert.h"
#include "toolkit/numbers.h"
#include "toolkit/sounds.h"

namespace {

constexpr float kRunSpeed = 3;
constexpr float kMass = 1;

constexpr float kLeastPush = 0.5f;        // a lighter push on the stick counts as this
constexpr float kForeshortening = 0.75f;  // of walking up and down the street
constexpr float kFastRun = 8;
constexpr float kSwingRecoveryRate = 6;

constexpr Vec2 kSteering{2.6f, 2.1f};
constexpr float kFastestSteering = 2.7f;

constexpr float kHeartbeatPeriod = 0.9f;
constexpr float kFootstepVolume = 0.2f;
constexpr float kLeastSquaredSpeedHeard = 0.1f;

// Seconds between two footsteps.
constexpr float kSteeredStep = 0.3f;
constexpr float kSlowestStep = 0.5f;
constexpr float kFastestStep = 0.27f;

Vec2 Stick() { return Vec2(Controls::instance->joystick->scaled2d); }

// An open inventory is left out on purpose, since OnTap uses the tap to go back in it.
bool ScreenIsTaken() {
  return RewardAnnounce::instance || RewardBoxes::instance || Quest::instance || Dialog::instance || Perks::instance;
}

}  // namespace

void Player::OnCreate() {
  Human::OnCreate();
  Object().name = "Player";
  runSpeed = kRunSpeed;
  AddFeet(kMass);
  hud = &Instantiate("prefabs/humanhud").Require<HumanHud>();
}

void Player::OnFrame() {
  Human::OnFrame();
  if (!IsAlive()) return;
  PlayHeartbeat();
  if (chatting && currNPC) FaceObject(currNPC->Object());
  if (HasControl()) {
    CheckMove();
    CheckNPC();
    CheckShooting();
  } else {
    // Runs on each frame without control, so a stream or a charge cannot carry on into a chat, a
    // menu or a steered run.
    HoldFire();
  }
  PlayFootsteps();
}

void Player::OnTap(Touch /*touch*/) {
  // A menu opened while the scene fades away would go with it, and unsaved.
  if (game->touchFocus || game->fadingToBlack || ScreenIsTaken() || !IsAlive()) return;
  if (Inventory::instance) {
    Inventory::instance->GoBack(true);
    // A chat can open the inventory itself and leaves `chatting` set, so this case comes before
    // the test of `chatting`, and clears it to give the controls back.
    chatting = false;
    return;
  }
  if (chatting) return;
  if (currNPC) {
    currNPC->StopChatting();
    currNPC->HideStuffForInventory();
    // Must come last, because it clears the currNPC that the two calls above go through.
    Deselect();
  }
  if (game->zone && !game->zone->lab) OpenInventory();
}

void Player::Die() {
  // OnFrame returns early for a dead player and so would not stop a stream or the charging loop;
  // it has to happen here.
  HoldFire();
  Human::Die();
  if (!GameOver::instance && !game->fadingToBlack) SceneObject::Create().Add<GameOver>();
  PlaySound(&JxAudio::gameover2);
}

void Player::Revive() {
  hearts = hearts0;
  died = false;
  // The tracks are cleared before StartIdle, or the idle animation would be cleared with them.
  skelAnim->ClearTracks();
  skelAnim->FindBone("root")->rotation = 0;
  StartIdle(1);
  CreateShadow();
}

void Player::CheckMove() {
  JoystickMove(Stick());
  // Closes a share of the gap to full speed each frame: from 0.5, with a frame of 1/60 s, it gains
  // 0.5 * 6 / 60 = 0.05. JoystickMove above has used the value from before this step.
  burstSpeed += (1 - burstSpeed) * Time::Delta() * kSwingRecoveryRate;
  if (!fixedOnVehicle) {
    if (IsDefendingWall()) {
      face = 1;
    } else if (std::abs(controlledVelocity.x) > kTiny) {
      // With next to no sideways movement the old facing stays, so walking straight up or down
      // does not turn the player.
      face = G::Sign(controlledVelocity.x);
    }
  }
  // Past the upper bound only upward speed is removed, which leaves the way back down open.
  if (Object().position.y > boundy1) controlledVelocity.y = std::min(controlledVelocity.y, 0.0f);
  Drive(Stick());
}

// A push of 0.2 to the right counts as 0.5, so the slowest walk is half of the top speed. A stick
// at rest takes this path too and relies on Normalized giving zero for a zero vector, or the
// player would drift.
void Player::JoystickMove(Vec2 stick) {
  if (glm::length(stick) < kLeastPush) stick = Normalized(stick) * kLeastPush;
  const float speed = TopSpeed() * (JxDebug::instance->fastrun ? kFastRun : 1);
  controlledVelocity = Vec2(stick.x, stick.y * kForeshortening) * speed * burstSpeed;
}

bool Player::HasControl() const {
  return !chatting && canUseControls && !runningToDest && !Dialog::instance && !Inventory::instance;
}

void Player::Drive(Vec2 stick) {
  const Vec2 steering(G::MaxAbs(stick.x * kSteering.x, kFastestSteering),
                      G::MaxAbs(stick.y * kSteering.y, kFastestSteering));
  // As long as a truck exists the scooter gets no steering, even if the player is not mounted. The
  // truck takes only the vertical part of the stick.
  if (Truck* truck = Truck::instance) {
    if (!mountedOnTruck || !truck->started) return;
    truck->rigid->velocity = {0, steering.y};
    truck->CheckVelocity();
  } else if (Scooter* ride = Scooter::instance; ride && ride->enginerunning) {
    ride->rigid->velocity = steering;
    ride->CheckVelocity();
  }
}

void Player::PlayHeartbeat() {
  if (hearts != 1 || nextHeartbeat >= Time::Now()) return;
  PlaySound(&JxAudio::heartbeat);
  nextHeartbeat = Time::Now() + kHeartbeatPeriod;
}

void Player::PlayFootsteps() {
  // The limit is a squared speed, so steps are heard above about 0.32.
  if (nextFootstep >= Time::Now() || LengthSquared(controlledVelocity) <= kLeastSquaredSpeedHeard) return;
  PlaySound(&JxAudio::footsteps, kFootstepVolume);
  // During a steered run the stick says nothing about the pace, so a fixed pause is used.
  // Otherwise a stick pushed halfway gives 0.385 s, midway between the slowest and the fastest
  // step.
  const float pause = runningToDest ? kSteeredStep : ClampedLerp(kSlowestStep, kFastestStep, glm::length(Stick()));
  nextFootstep = Time::Now() + pause;
}

void Player::OpenInventory() {
  Spasm();
  HandAlert::DestroyAll();
  Inventory::Open(Inventory::Display::All);
}
