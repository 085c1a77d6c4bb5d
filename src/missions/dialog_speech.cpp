// Spoken lines: the bubble, the voice and the buttons that answer.
#include <glm/common.hpp>

#include "actors/npc.h"
#include "actors/player.h"
#include "definitions/skins.h"
#include "engine/render/sprite_renderer.h"
#include "missions/dialog.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "toolkit/g.h"
#include "toolkit/jx_interp.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/upcalls.h"

namespace {

constexpr float kHeightAboveFeet = 4.25f;
constexpr float kPullToCentre = 0.35f;
constexpr float kDrop = 0.3f;
constexpr float kDropTime = 0.5f;
constexpr Vec2 kPadding{0.3f, 0.16f};
constexpr float kScreenMargin = 0.15f;
constexpr float kTailInset = 0.5f;

std::string Worded(const std::string& line, const Player& player) {
  const bool male = player.skin && player.skin->gender->male;
  return G::ReplaceAll(G::ReplaceAll(line, "zombies", "ZOMBIES"), "[brogirl]", male ? "bro" : "girl");
}

// Fits the frame round the words, and returns half its size.
Vec2 FitFrame(const MultiLineText& bubble) {
  const Vec2 words(bubble.textField->Extent().Size().x, bubble.lineSize * static_cast<float>(bubble.LineCount()));
  const Vec2 half = glm::max(words / 2.0f + kPadding, Vec2(kTailInset, 0));
  bubble.Object().Child("frame").Require<Image>().size = half * 2.0f;
  return half;
}

Vec2 KeptInView(Vec2 centre, Vec2 half, const Rect& view) {
  const Vec2 reach = glm::max(view.Size() / 2.0f - half - kScreenMargin, Vec2(0));
  return glm::clamp(centre, view.Center() - reach, view.Center() + reach);
}

}  // namespace

void Dialog::Speak(const Sequence& step) {
  ShowBubble(Worded(step.L, *game->player));

  const bool question = step.mode == Mode::DialogQuestion;
  invokeAccept = question ? step.L2 : "";
  invokeCancel = question ? step.L3 : "";
  if (question) {
    Controls::instance->AsAcceptDecline();
  } else {
    Controls::instance->AsContinueDialog();
  }

  auto* character = dynamic_cast<NPC*>(focus.Get());
  if (!character || step.L == "...") return;
  if (step.gasp) {
    character->Gasp();
  } else {
    character->Mumble();
  }
}

void Dialog::ShowBubble(const std::string& line) {
  if (!cust) cust = &Instantiate("prefabs/speechbubble").Require<MultiLineText>();
  SceneObject& bubble = cust->Object();
  bubble.SetActive(true);

  const Vec3 speaker = (focus ? focus->Object() : game->player->Object()).position;
  cust->x0 = G::Lerp(speaker.x, G::MainCameraPosition().x, kPullToCentre);
  cust->y0 = speaker.y + kHeightAboveFeet;
  cust->text = line;
  cust->Shadow();
  cust->Apply();

  const Vec2 half = FitFrame(*cust);
  const float tailReach = half.x - kTailInset;

  // A short line leans less towards the centre, or its tail would point at someone else.
  const Vec2 wanted(speaker.x + G::MaxAbs(cust->x0 - speaker.x, tailReach), cust->y0 - kDrop);
  const Vec2 rest = KeptInView(wanted, half, game->maincam->VisibleArea());
  SceneObject& tail = bubble.Child("tail");
  tail.position.x = G::MaxAbs(speaker.x - rest.x, tailReach);
  tail.position.y = -half.y;

  bubble.position.x = rest.x;
  G::SingleComponent<JxInterp>(bubble).Set({rest, cust->z}, kDropTime, Easing::BackOut);
}

void Dialog::ClearBubble() {
  if (!cust) return;
  cust->ClearLines();
  cust->Object().SetActive(false);
}
