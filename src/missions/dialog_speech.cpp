// Spoken lines: the bubble, the voice and the buttons that answer.
#include <algorithm>
#include <glm/common.hpp>
#include <vector>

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

// From a human's feet: the face, and the lowest that a bubble's edge may hang with its tail clear of the name.
constexpr Rect kFace{{-0.65f, 1}, {0.65f, 2.3f}};
constexpr float kLowestEdge = 3.15f;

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

// A bubble stays put, so whoever is still running counts where the run ends.
Vec2 FeetOf(const Human& human) { return human.runningToDest ? human.runDest : Vec2(human.Object().WorldPosition()); }

// The area of all the faces that a bubble would hide.
float FacesHidden(Vec2 centre, Vec2 half) {
  float area = 0;
  for (const Human* human : Human::alives()) {
    const Vec2 feet = FeetOf(*human);
    const Vec2 shared = glm::min(centre + half, feet + kFace.max) - glm::max(centre - half, feet + kFace.min);
    area += std::max(shared.x, 0.0f) * std::max(shared.y, 0.0f);
  }
  return area;
}

// The wanted spot, unless a lower one or one to the side hides less of the listeners. The tail must reach the speaker
// from each, or it would point at someone else.
Vec2 BestSpot(Vec2 wanted, Vec2 speaker, Vec2 half, const Rect& view) {
  const float tailReach = half.x - kTailInset;
  std::vector<Vec2> spots;
  for (const float lean : {G::MaxAbs(wanted.x - speaker.x, tailReach), tailReach, -tailReach}) {
    for (const float y : {wanted.y, speaker.y + kLowestEdge + half.y}) {
      spots.push_back(KeptInView({speaker.x + lean, y}, half, view));
    }
  }
  return std::ranges::min(spots, {}, [half](Vec2 spot) { return FacesHidden(spot, half); });
}

}  // namespace

void Dialog::Speak(const Sequence& step) {
  ShowBubble(Worded(step.L, *game->player));

  const bool question = step.mode == Mode::DialogQuestion;
  invokeAccept = question ? step.L2 : "";
  invokeCancel = question ? step.L3 : "";
  Ask(step);

  auto* character = dynamic_cast<NPC*>(focus.Get());
  if (!character || step.L == "...") return;
  if (step.gasp) {
    character->Gasp();
  } else {
    character->Mumble();
  }
}

void Dialog::Ask(const Sequence& step) {
  asked_ = &step;
  ShowAnswers();
}

bool Dialog::AwaitsAnswer() const { return asked_ && asked_->delay < 0; }

void Dialog::ShowAnswers() const {
  if (asked_) Controls::instance->AsAnswers(/*question=*/asked_->mode != Mode::Dialog);
}

void Dialog::ShowBubble(const std::string& line) {
  if (!cust) cust = &Instantiate("prefabs/speechbubble").Require<MultiLineText>();
  SceneObject& bubble = cust->Object();
  bubble.SetActive(true);

  const Vec2 speaker = FeetOf(focus ? *focus : *game->player);
  cust->x0 = G::Lerp(speaker.x, G::MainCameraPosition().x, kPullToCentre);
  cust->y0 = speaker.y + kHeightAboveFeet;
  cust->text = line;
  cust->Shadow();
  cust->Apply();

  const Vec2 half = FitFrame(*cust);
  const Vec2 rest = BestSpot({cust->x0, cust->y0 - kDrop}, speaker, half, game->maincam->VisibleArea());
  SceneObject& tail = bubble.Child("tail");
  tail.position.x = G::MaxAbs(speaker.x - rest.x, half.x - kTailInset);
  tail.position.y = -half.y;

  bubble.position.x = rest.x;
  G::SingleComponent<JxInterp>(bubble).Set({rest, cust->z}, kDropTime, Easing::BackOut);
}

void Dialog::ClearBubble() {
  if (!cust) return;
  cust->ClearLines();
  cust->Object().SetActive(false);
}
