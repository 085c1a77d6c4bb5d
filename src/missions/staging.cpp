// The formations and camera moves of cut scenes.
#include "missions/staging.h"

#include "actors/npc.h"
#include "actors/player.h"
#include "actors/scooter.h"
#include "shell/game.h"
#include "toolkit/g.h"
#include "toolkit/upcalls.h"

namespace Staging {

namespace {

// Places actors and camera relative to the present view, so the camera's position at the time of
// the call decides where everyone goes. The entrances share RunIn, which puts a human to the left
// of the goal and lets it run there. The camera functions work on the game's focus object and its
// restriction flags.
constexpr Vec2 kRingCentre{0, -1.5f};  // from the camera
constexpr float kGatherRadius = 3;
constexpr float kArrivalRadius = 2.2f;
constexpr float kTalkingDistance = 3;

// A run that starts this far to the left of its goal starts out of sight.
float RunUp() { return 2 + G::screen_ex; }

// The places divide a full turn evenly: place 1 of 4 lies a quarter turn on from place 0. A radius
// of 0 gives the centre itself.
Vec2 PlaceInRing(std::size_t place, std::size_t places, float radius) {
  const float angle = 2 * kPi * static_cast<float>(place) / static_cast<float>(places);
  return Vec2(G::MainCameraPosition()) + kRingCentre + Vec2(G::Dir(angle)) * radius;
}

void RunIn(Human& human, Vec2 dest, float runUp) {
  human.SetLocalPosition({dest.x - runUp, dest.y, 0});
  human.RunTo(dest);
}

}  // namespace

void GatherAllHumans() {
  const std::vector<Human*> humans = Human::alives();
  for (std::size_t i = 0; i < humans.size(); ++i) humans[i]->RunTo(PlaceInRing(i, humans.size(), kGatherRadius));
}

void BringInHumans() {
  const std::vector<Human*> humans = Human::alives();
  // A lone human would otherwise stand off to one side, on the rim of an empty ring.
  const float radius = humans.size() > 1 ? kArrivalRadius : 0;
  for (std::size_t i = 0; i < humans.size(); ++i) RunIn(*humans[i], PlaceInRing(i, humans.size(), radius), RunUp());
}

void BringInHumansWall(Game& game) {
  constexpr float kFarY = 0.45f;
  constexpr float kNearY = -4.34f;
  constexpr float kFromLeftEdge = 3;
  constexpr float kWallRunUp = 7;

  game.objForCamToFocusOn = nullptr;
  const std::vector<Human*> humans = Human::alives();
  const std::vector<float> ys = G::Distribute(kFarY, kNearY, static_cast<int>(humans.size()));
  for (std::size_t i = 0; i < humans.size(); ++i) {
    // The goal is 3 inside the left edge and the run-up is 7, so each of them starts 4 outside it.
    RunIn(*humans[i], {game.screen_x0() + kFromLeftEdge, ys[i]}, kWallRunUp);
  }
}

void MeetAtWall(const Game& game) {
  constexpr float kBack = 1;  // from the left edge
  constexpr float kFront = 4.6f;

  NPC* ally = NPC::all.First();
  if (!ally) return;
  const Vec3 player = game.player->Object().position;
  // The middle between both ends is 2.8 from the edge. A player at 3.5 sends the ally to 1, and
  // one at 2 sends it to 4.6.
  const bool playerIsAtTheFront = player.x - game.screen_x0() > (kBack + kFront) / 2;
  ally->RunTo({game.screen_x0() + (playerIsAtTheFront ? kBack : kFront), player.y});
}

void BringInPlayerToCenter(Human& player) { RunIn(player, {G::MainCameraPosition().x, -2}, RunUp()); }

void CenterPlayer(Human& player) {
  // The run goal moves along with the position, because Approach measures from runDest and not
  // from where the player stands.
  player.runDest = {G::MainCameraPosition().x, -1};
  player.SetLocalPosition({player.runDest, 0});
}

void Approach(Human& character, const Human& player, Vec2 offset) {
  // The character stays on its own side. Coming from x 10 to a player bound for 4, with an offset
  // of 1, it stops at 4 + (3 + 1) = 8; coming from -10, it stops at 0.
  const auto side = static_cast<float>(G::Sign(character.Object().position.x - player.runDest.x));
  character.RunTo(player.runDest + Vec2(side * (kTalkingDistance + offset.x), offset.y));
}

void HopOnScooter(Human& player) {
  if (!Scooter::instance) return;
  if (NPC* passenger = NPC::all.First()) passenger->MountOntoScooter(*Scooter::instance, /*asDriver=*/false);
  player.MountOntoScooter(*Scooter::instance, /*asDriver=*/true);
}

void BandToView(Game& game, bool holdHumans) {
  // With a screen_ex of 8 and the camera at 10, the band runs from 2.4 to 17.6.
  const float reach = 0.95f * G::screen_ex;
  game.camRestrict = false;
  game.camRestrictHumans = holdHumans;
  game.camRestrict_x0 = G::MainCameraPosition().x - reach;
  game.camRestrict_x1 = G::MainCameraPosition().x + reach;
}

void SnapCamera(Game& game, float x) {
  FreeCamera(game);
  FocusCameraAt(game, {x, 0, 0});
  // The marker alone would only give the camera a goal, so the camera itself is moved as well. Its
  // depth is kept.
  Vec3& camera = game.maincam->Object().position;
  camera = {x, 0, camera.z};
}

SceneObject& FocusCameraAt(Game& game, Vec3 position) {
  // There is one marker for all callers, so each call also moves the spot that an earlier caller
  // was given.
  game.objForCamToFocusOnForced->position = position;
  game.objForCamToFocusOn = game.objForCamToFocusOnForced;
  return *game.objForCamToFocusOnForced;
}

void FreeCamera(Game& game) {
  game.camRestrict = false;
  game.camRestrictHumans = false;
}

}  // namespace Staging
