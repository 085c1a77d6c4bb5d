// Opens and closes the mission map, turns its pages, and plays the briefings.
#include "missions/missions.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "actors/human.h"
#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "definitions/skins.h"
#include "definitions/zones.h"
#include "missions/menu_parts.h"
#include "missions/stage_button.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "toolkit/black_fade.h"
#include "toolkit/buttons.h"
#include "toolkit/g.h"
#include "toolkit/jx_interp.h"
#include "toolkit/sprite_array.h"

namespace {

// Runs the mission map. Opening it builds the page, the star row and a hidden speaker;
// MissionIndex then switches pages, gathers the page's nodes into `stages` and links those of the
// first page. Show selects a node and either reports it locked or starts its briefing, which
// Continue steps through line by line. After the last line Continue calls Proceed, which hands the
// quest to the game. `currstage` and `speechIndex` hold the place in the briefing, and closing the
// map undoes the full-screen mode.
constexpr int kFirstPage = 1;
constexpr int kLastPage = 2;

// The nodes of the first page that unlock others.
struct Link {
  int parent;
  int child;
};
// Each pair is a parent and a child, as indices into `stages`. The numbers match the names of the
// nodes, so {2, 1} makes "stage (2)" a parent of "stage (1)".
constexpr auto kLinks = std::to_array<Link>({{2, 1}, {2, 3}, {3, 4}, {1, 4}, {5, 6}, {6, 8}, {0, 9}});

constexpr float kDimmerDepth = -95;
constexpr float kLineLength = 10;  // of its sprite
constexpr float kNodeRadius = 0.7f;
constexpr Vec3 kSpeakerFrom{-7, -3.98f, 0};
constexpr Vec3 kSpeakerTo{-6, -3.98f, 0};

SceneObject* FindPage(const SceneObject& map, int page) { return map.FindChild(fmt::format("missions{}", page)); }

}  // namespace

void Missions::OnCreate() {
  Comp::OnCreate();
  Object().position = {0, 0, kScreenDepth};
  blackFade = &BlackFade::Create(kDimmerDepth);
  title = &Object().Child("title").Require<Text>();
  desc = &Object().Child("desc").Require<Text>();
  dialogText = &Object().Child("dialog").Require<Text>();
  Say("");
  stars = &CreateStarRow("inventorystars", 16, 0.5f, 0.35f, 2.3f);
  stars->Object().SetParent(&Object());
  CreateButtons();
  CreateSpeaker();

  // A briefing is answered with the action buttons.
  EnterFullScreenMenu(*game);
  // EnterFullScreenMenu has just switched off the common controls, so the controls object is made
  // active again after it.
  Controls::instance->Object().SetActive(true);

  // Comes after the buttons and texts have been found, since turning to a page uses them all.
  MissionIndex(kFirstPage);
  instance = this;
}

void Missions::CreateButtons() {
  constexpr float kArrowScale = 0.65f;
  bleft = &Object().Child("bleft").Require<MaskedRoundButton>();
  bleft->CustomIcon(kArrowSprite, kArrowScale, -90, /*masked=*/false);
  bleft->ontap = [this](Comp& arrow) { TapLeft(arrow); };

  bright = &Object().Child("bright").Require<MaskedRoundButton>();
  bright->CustomIcon(kArrowSprite, kArrowScale, 90, /*masked=*/false);
  bright->ontap = [this](Comp& arrow) { TapRight(arrow); };

  closebutton = &Object().Child("btnclose").Add<Tapper>();
  closebutton->ontapfunc = [this](Tapper& tapper) { TapClose(tapper); };
}

void Missions::CreateSpeaker() {
  SceneObject& figure = Instantiate("prefabs/human");
  human = &G::SingleComponent<Human>(figure);
  figure.name = "missions human";
  figure.SetParent(&Object());
  figure.scale = {1, 1, 1};
  human->SetSkin(G::skin_clown);
  human->GiveHat(nullptr);
  // Applied to the whole figure, so that its parts are drawn on the map's layer too.
  G::SetLayer_r(figure, Object().layer);
  figure.SetActive(false);
}

void Missions::OnFirstFrame() {
  PlaySound(&JxAudio::perk_open);
  // OnCreate has already linked the nodes, so their parents are known when the locks are checked.
  for (const Ref<StageButton>& stage : stages) stage->CheckLock();
}

void Missions::TapClose(Tapper& /*tapper*/) {
  PlaySound(&JxAudio::closeInventory1);
  // Only destroys the object; OnDestroyNow does the cleaning up, so the map closes the same way
  // whatever destroys it.
  G::SafeDestroy(Object());
}

void Missions::OnDestroyNow() {
  Comp::OnDestroyNow();
  instance = nullptr;
  if (blackFade) blackFade->Close(1);
  G::SafeDestroyObject(human);
  LeaveFullScreenMenu(*game);
}

void Missions::TapLeft(Comp& /*arrow*/) {
  PlaySound(&JxAudio::perk_tap);
  MissionIndex(missionIndex - 1);
}

void Missions::TapRight(Comp& /*arrow*/) {
  PlaySound(&JxAudio::perk_tap);
  MissionIndex(missionIndex + 1);
}

// Both arrows come through here, and they are hidden at the first and last page, which keeps their
// steps in range.
void Missions::MissionIndex(int page) {
  missionIndex = page;
  bleft->Object().SetActive(page != kFirstPage);
  bright->Object().SetActive(page != kLastPage);
  // Has to be emptied before CollectStages, which uses its size as the number of the next node.
  stages.clear();
  currmissions = FindPage(Object(), page);
  if (!currmissions) return;

  // Walks the pages by number until one is not found, and leaves only the chosen one active.
  for (int other = kFirstPage; SceneObject* sheet = FindPage(Object(), other); ++other) sheet->SetActive(other == page);
  CollectStages();
  // Zones follow the pages in order: page 1 takes kFirstPageZone, page 2 the one after it.
  if (page <= kLastPage) game->questzone = G::zones.at(G::kFirstPageZone + page - kFirstPage);
  if (page == kFirstPage) {
    // `at` throws if the page has fewer nodes than the links name; the highest index is 9.
    for (const Link& link : kLinks) LineTo(*stages.at(link.parent), *stages.at(link.child));
  }
  title->text = game->questzone->name;
  ShowName("");
}

void Missions::CollectStages() {
  // The size grows with each node found, so the search goes through "stage (0)", "stage (1)" and
  // so on. A gap in the numbering ends it, and the nodes after the gap are left out.
  while (const SceneObject* node = currmissions->FindChild(fmt::format("stage ({})", stages.size()))) {
    stages.emplace_back(&node->Require<StageButton>());
  }
}

void Missions::LineTo(StageButton& parent, StageButton& child) {
  // The first page is linked again each time it is opened; a link that exists already gets no
  // second line.
  if (G::Has(child.parents, &parent)) return;
  child.parents.emplace_back(&parent);

  const SceneObject& from = parent.Object();
  const SceneObject& to = child.Object();
  const Vec2 span(to.position - from.position);
  // Nodes of different size would put the middle of the visible gap off centre. From scale 1.5 at
  // x 0 to scale 1 at x 10, the edges lie at 1.05 and 9.3; the shift is 0.35, which puts the line
  // at 5.175, halfway between them.
  const Vec2 shift = Normalized(span) * (from.scale.y - to.scale.y) * kNodeRadius;
  const Vec2 middle = (Vec2(from.position + to.position) + shift) / 2.0f;

  SceneObject& line = G::CreateSpriteObject("ui/line2", currmissions);
  line.name = "line";
  line.layer = G::layer_noeffects;
  line.position = {middle, from.position.z + 1};
  line.SetWorldAngle(HeadingOf(Vec2(span)));
  // The sprite is 10 long at scale 1, so nodes 15 apart need a scale of 1.5.
  line.scale = {glm::length(span) / kLineLength, 2, 1};
  lines.emplace_back(&line.Require<SpriteRenderer>());
}

void Missions::Show(StageButton* stage) {
  // After the first line the index is 1. A second tap on the same node is then ignored, while a
  // tap later in the briefing starts it over. Cancel empties the text, so the node can be opened
  // again.
  const bool firstLineShowing = speechIndex == 1 && !dialogText->text.empty();
  if (stage == currstage && firstLineShowing) return;
  speechIndex = 0;
  currstage = stage;
  for (const Ref<StageButton>& node : stages) SetSelected(*node->masked, node == stage);
  PlaySound(&JxAudio::pop);
  Controls::instance->Hide();
  // Null clears the selection and leaves the controls hidden.
  if (!stage || !stage->quest) return;

  if (stage->Locked()) {
    ShowLocked();
  } else {
    StartBriefing();
  }
}

void Missions::ShowName(const std::string& name) {
  desc->text = name;
  // The hint belongs to the first page, whichever page is open, and shows only while no mission is
  // named.
  FindPage(Object(), kFirstPage)->Child("hint").SetActive(name.empty());
}

void Missions::Say(const std::string& line) {
  dialogText->text = line;
  // The panel behind the text is shown exactly when there is text.
  Object().Child("briefing").SetActive(!line.empty());
}

void Missions::ShowLocked() {
  ShowName("");
  Say("Locked\nPlay all previous missions first");
  human->Object().SetActive(false);
  stars->Object().SetActive(false);
}

void Missions::StartBriefing() {
  const G::QuestType& quest = *currstage->quest;
  ShowName(G::QuoteNoParens(quest.name));
  stars->Object().SetActive(true);
  stars->SetEmpty(quest.ntimes);
  // Replays beyond the wanted number add no stars: 5 wins of a mission that wants 3 fill 3.
  stars->SetFilled(std::min(SaveData::instance->QuestCompletedTimes(&quest), quest.ntimes));

  // The last line turns this into accept and decline, even when it is the first.
  Controls::instance->AsAcceptDialogNoCancel();
  // False here means that the mission has no speeches, so the speaker is hidden and the choice is
  // offered at once.
  if (NextProcSpeech()) return;
  Say("");
  human->Object().SetActive(false);
  Controls::instance->AsAcceptDecline();
}

// Shows the line at `speechIndex` and moves the index past it. With two lines, the first call
// leaves it at 1, the second at 2 and brings up accept and decline, and the third returns false.
bool Missions::NextProcSpeech() {
  if (!currstage || !currstage->quest) return false;
  const std::vector<G::Speech>& speeches = currstage->quest->speeches;
  if (speechIndex >= speeches.size()) return false;

  const G::Speech& line = speeches[speechIndex++];
  Say(line.text);
  // A line without a skin is spoken by the figure already there, which stays in place; a hidden
  // figure has to come in first.
  if (line.skin || !human->Object().Active()) BringInSpeaker(line);
  human->Spasm();
  if (speechIndex == speeches.size()) Controls::instance->AsAcceptDecline();
  return true;
}

void Missions::BringInSpeaker(const G::Speech& line) {
  SceneObject& figure = human->Object();
  figure.SetActive(true);
  if (line.skin && line.skin != human->skin) human->SetSkin(*line.skin);
  human->GiveHat(line.hat);
  human->SetGun(line.gun);
  // Set again after the skin, hat and gun, so that anything they added is on the map's layer as
  // well.
  G::SetLayer_r(figure, Object().layer);
  figure.position = kSpeakerFrom;
  G::SingleComponent<JxInterp>(figure).Set(kSpeakerTo, 0.5f, Easing::CubicOut);
}

void Missions::Proceed() {
  // Only the first call with a quest counts, so repeated taps cannot change the choice.
  if (proceeded || !currstage || !currstage->quest) return;
  proceeded = true;
  game->currQuestType = currstage->quest;
  game->nextbg = currstage->quest->bg;
}

void Missions::Continue() {
  if (!NextProcSpeech()) Proceed();
}

// Keeps `currstage`, but hides the speaker, the marks and the text.
void Missions::Cancel() {
  human->Object().SetActive(false);
  if (currstage) SetSelected(*currstage->masked, false);
  Controls::instance->Hide();
  Say("");
}
