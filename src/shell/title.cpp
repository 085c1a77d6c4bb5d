// The lettering flies in over a blurred street, and any touch sends it away again.
#include "shell/title.h"

#include "actors/player.h"
#include "engine/particles/particle_system.h"
#include "missions/dialog.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "toolkit/jx_interp.h"
#include "toolkit/screen_metrics.h"
#include "toolkit/sounds.h"

namespace {

// Runs the title screen from its entrance to the start of play. The first frame turns on the blur
// and grading, sends the lettering in, hides the controls and interface and moves the player
// aside. After a short lock a touch sends every piece back to where it came from and loads the
// game, and a timed call then restores the interface and destroys the title. The destruction hook
// takes the blur and grading off again.
constexpr std::string_view kFog = "FogHeavy";

constexpr float kFlightTime = 0.75f;
constexpr float kLogoDelay = 0.25f;
constexpr float kPromptFlightTime = 0.5f;
constexpr float kPromptDelay = 1;
constexpr float kSoundDelay = 0.1f;
// The logo pieces land after 0.25 + 0.75 = 1 second and the prompt after 1.5, so a touch is
// accepted while the prompt is still rising.
constexpr float kLockTime = 1.25f;

void SetGrading(Game& game, bool on) {
  game.rgb->SetEnabled(on);
  game.brightConSat->SetEnabled(on);
}

}  // namespace

const MethodTable& Title::Methods() const {
  static const MethodTable table(Comp::Methods(),
                                 {{"PlayAudio", &Title::PlayAudio}, {"Smoke", &Title::Smoke}, {"Die", &Title::Die}});
  return table;
}

void Title::OnFirstFrame() {
  SetGrading(*game, true);
  game->BlurIn();

  const float ex = G::screen_ex;
  const float ey = G::screen_ey;
  FlyIn("title1", {0, ey * 1.5f, -100}, {0, 0.3612121f}, kFlightTime, kLogoDelay, kLogoDelay);
  FlyIn("title2", {0, ey * -1.5f, -100}, {0, -1.338788f}, kFlightTime, kLogoDelay, kLogoDelay);
  FlyIn("title3", {ex * 1.5f, -1.208788f, -150}, {2.6f, -1.208f}, kFlightTime, kLogoDelay, kLogoDelay);
  // The prompt rises from just below the bottom edge to one unit above it. With an `ey` of 5 that
  // is from -5.5 to -4.
  FlyIn("taptobegin", {0, -0.5f - ey, -100}, {0, 1 - ey}, kPromptFlightTime, kPromptDelay, 0);
  CallAfter("Smoke");
  CallAfter("PlayAudio", kSoundDelay);
  nextCanTap = Time::Now() + kLockTime;

  Controls::instance->Hide();
  game->SetInterfaceActive(false);
  game->player->MoveTo({-G::screen_width, 0, 0});
}

void Title::FlyIn(std::string_view child, Vec3 from, Vec2 to, float duration, float delay, float leaveDelay) {
  SceneObject& object = Object().Child(child);
  object.position = from;
  G::SingleComponent<JxInterp>(object).Set(Vec3(to, 0), duration, Easing::CubicOut, false, delay);
  // The starting place is kept because GoAway uses it as the target of the flight out.
  pieces_.push_back({&object, from, leaveDelay});
}

void Title::PlayAudio() { PlaySound(&JxAudio::intro); }

void Title::Smoke() { Object().Child(kFog).SetActive(true); }

void Title::OnFrame() {
  // This asks whether a touch is present, not whether it is new, so a finger held down since
  // before the lock ended counts too.
  if (Time::Now() > nextCanTap && !Input::Touches().empty()) GoAway();
}

void Title::GoAway() {
  // OnFrame calls this on every frame while the finger stays down, and the game must be loaded
  // only once.
  if (std::exchange(goingaway, true)) return;
  PlaySound(&JxAudio::introgo);
  game->BlurOut();
  if (auto* fog = Object().Child(kFog).Get<ParticleSystem>()) fog->Stop();
  for (const Piece& piece : pieces_) {
    G::SingleComponent<JxInterp>(*piece.object).Set(piece.pos0, kFlightTime, Easing::CubicIn, false, piece.leaveDelay);
  }
  game->TryToLoadGame();
  CallAfter("Die", Game::circleFadeDur);
}

void Title::Die() {
  // A new game has begun its opening by now, which brings the controls up when it ends.
  if (!Dialog::instance) Controls::instance->AsWeapons();
  game->SetInterfaceActive(true);
  G::SafeDestroy(Object());
}

// The blur is ended here as well as in GoAway, so that it does not outlive a title that is
// destroyed without having been dismissed.
void Title::OnDestroyed() {
  Comp::OnDestroyed();
  game->BlurOut();
  SetGrading(*game, false);
}
