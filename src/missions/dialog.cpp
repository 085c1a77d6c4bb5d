// The machine around a script's steps: stepping, skipping, answers and waits.
#include "missions/dialog.h"

#include <fmt/core.h>

#include "actors/player.h"
#include "actors/toss_item.h"
#include "definitions/constants.h"
#include "definitions/guns.h"
#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "definitions/zones.h"
#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "missions/human_hud.h"
#include "missions/human_hud_currency.h"
#include "missions/mail_link.h"
#include "missions/reward_announce.h"
#include "missions/reward_boxes.h"
#include "missions/reward_choices.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "shell/settings.h"
#include "toolkit/multi_line_text.h"  // IWYU pragma: keep
#include "toolkit/random_draws.h"

namespace {

constexpr float kPollInterval = 0.25f;

// The tap that moves the script on must not fire a weapon as well.
constexpr float kHoldFire = 0.5f;

// Wins are counted after the rewards, so the one that completes a mission is still one short.
bool IsCompletingWin(const G::QuestType* quest) {
  // With ntimes at 3, this holds while 2 wins are counted.
  return quest && SaveData::instance->QuestCompletedTimes(quest) == quest->ntimes - 1;
}

bool GivesStars(const DialogStep& step) {
  return step.mode == DialogMode::RewardAnnounceStars ||
         (step.mode == DialogMode::TossRewardToPlayerAndWait && step.genType == &G::gun_star);
}

bool AllIdle() {
  for (const Creature& creature : Creature::all) {
    if (creature.IsAlive() && !creature.IsIdleAnim()) return false;
  }
  return true;
}

}  // namespace

// The first step may run before this returns, and an empty script asks for the dialog's
// destruction at once.
Dialog& Dialog::Start(const G::Script& script) {
  Dialog& dialog = SceneObject::Create().Add<Dialog>();
  dialog.Begin(script);
  return dialog;
}

const MethodTable& Dialog::Methods() const {
  // CallAfter and StartRoutine find methods by these strings, and so do the names in invokeAccept
  // and invokeCancel. Renaming a method here means changing the names that refer to it.
  static const MethodTable table(Comp::Methods(), {{"Proc", &Dialog::Proc},
                                                   {"ProcCurr", &Dialog::ProcCurr},
                                                   {"BuyTruckTicket", &Dialog::BuyTruckTicket},
                                                   {"SuggestIdeas", &Dialog::SuggestIdeas},
                                                   {"StartWaitForIdle", &Dialog::StartWaitForIdle},
                                                   {"WaitForIdle", &Dialog::WaitForIdle},
                                                   {"WaitForNoTosses", &Dialog::WaitForNoTosses},
                                                   {"WaitForInTown", &Dialog::WaitForInTown},
                                                   {"WaitForNotFadingToBlack", &Dialog::WaitForNotFadingToBlack},
                                                   {"WaitForNoSpecials", &Dialog::WaitForNoSpecials}});
  return table;
}

void Dialog::OnCreate() {
  Comp::OnCreate();
  Object().name = "dialog";
  Controls::instance->ToggleCommon(false);
  instance = this;
}

void Dialog::OnFirstFrame() {
  // Begin can reach the end of the script before the first frame, and then the HUD should not be
  // sent away.
  if (beingDestroyed) return;
  HumanHud::instance->GoAway();
  HumanHudCurrency::instance->GoAway();
}

void Dialog::OnDestroyNow() {
  Comp::OnDestroyNow();
  Controls::instance->ToggleCommon(true);
  // During a fade to black the HUD is not brought back from here.
  if (!game->fadingToBlack) {
    HumanHud::instance->ComeBack();
    HumanHudCurrency::instance->ComeBack();
  }
  // A newer dialog may have put itself here in its OnCreate; its claim must stand.
  if (instance == this) instance = nullptr;
  G::SafeDestroyObject(cust);

  // A win lets the humans walk through everything for as long as its script lasts.
  for (Human& human : Human::all) {
    if (human.circ) human.circ->SetEnabled(true);
  }
}

void Dialog::Begin(const G::Script& script) {
  seqs = script;
  Proc();
}

void Dialog::Proc() {
  if (beingDestroyed) return;
  asked_ = nullptr;
  game->player->DelayNextCanShoot(kHoldFire);
  if (index >= seqs.size()) return G::SafeDestroy(Object());

  // `index` is already at the following step from here on, while `curr` stays on this one, also
  // during the delay before it.
  curr = &seqs[index++];
  // A negative value means no delay. Zero or more calls for a random wait of up to that many
  // seconds.
  if (curr->randPreDelay >= 0) {
    CallAfter("ProcCurr", G::RandomRange(kTiny, curr->randPreDelay));
  } else {
    ProcCurr();
  }
}

void Dialog::ProcCurr() {
  if (beingDestroyed) return;

  // A wait that is over at once moves `curr` on before Perform returns.
  const Sequence& step = *curr;
  Controls::instance->ClearRight();
  ClearBubble();
  Log::Print(DialogModeName(step.mode));
  // A skipped step leads straight to the next, without its own delay. Its random delay has already
  // passed by now, and the bubble of the step before is gone.
  if (IsSkipped(step)) return Proc();

  Perform(step);
  // A negative delay schedules nothing, so the script stays here until an answer or a wait calls
  // Proc.
  if (step.delay >= 0) CallAfter("Proc", step.delay);
}

// While currLabel is set, only steps with that same label run, so unlabelled ones are passed over
// too. Label steps are exempt, or the script could not get from one branch to the next. With "b"
// set, steps marked "a" or not marked at all are skipped.
bool Dialog::IsSkipped(const Sequence& step) const {
  if (step.mode == Mode::Label) return false;
  if (!currLabel.empty() && step.label != currLabel) return true;
  if (step.onlyIfLastQuest && IsCompletingWin(game->currQuestType)) return true;
  // Steps that hand out stars are dropped when stars are not in use as a currency.
  return GivesStars(step) && !G::jx_starcurrency;
}

bool Dialog::OnAccept() { return Answer(invokeAccept); }

bool Dialog::OnCancel() { return Answer(invokeCancel); }

// False means that the present step has no method for this answer. Otherwise the method is
// scheduled by name, not called from within the input handler.
bool Dialog::Answer(const std::string& method) {
  if (method.empty()) return false;
  CallAfter(method);
  return true;
}

void Dialog::BuyTruckTicket() {
  // With both names empty, a further accept or cancel is refused until something sets them again.
  invokeAccept.clear();
  invokeCancel.clear();
  // Chooses the branch of the script that follows: "a" if the fare can be paid, "b" if not. No
  // coins are taken here.
  currLabel = game->CanAffordCoins(G::kTruckFare) ? "a" : "b";
  Proc();
}

void Dialog::SuggestIdeas() {
  const std::string link = MailLink(Settings::Current().suggestionAddress, "Rotwall 2", "Suggestions Here!");
  // A failure is only logged, and the script goes on either way.
  if (!System::OpenUrl(link)) Log::Print(fmt::format("could not open {}", link));
  Proc();
}

void Dialog::StartWaitForIdle() { StartRoutine("WaitForIdle"); }

Routine Dialog::WaitForIdle() { return ProcWhen(AllIdle); }

Routine Dialog::WaitForNoTosses() {
  // Waits for the next item to be destroyed, not for none to be left. If 4 are gone already, the
  // count must reach 5, so this has to be set before the wait begins.
  nextdestroyedtoss = TossItem::ndestroyed + 1;
  return ProcWhen([this] { return TossItem::ndestroyed >= nextdestroyedtoss; });
}

Routine Dialog::WaitForInTown() {
  return ProcWhen([this] { return game->intown; });
}

Routine Dialog::WaitForNotFadingToBlack() {
  return ProcWhen([this] { return !game->fadingToBlack; });
}

Routine Dialog::WaitForNoSpecials() {
  // Each of the three screens must be gone, since one may still be open when another closes.
  return ProcWhen([] { return !RewardBoxes::instance && !RewardAnnounce::instance && !RewardChoices::instance; });
}

// The condition is taken by value because it must live in the routine across its waits. It is
// tested before the first wait, so one that already holds moves the script on at once; otherwise
// Proc may come up to about a quarter of a second late.
Routine Dialog::ProcWhen(std::function<bool()> condition) {
  while (!condition()) co_await Seconds(kPollInterval);
  Proc();
}
