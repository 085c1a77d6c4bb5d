// The bot's patience, its walk, and its answers to whatever the game puts on the screen.
#include "pilot/bot/bot.h"

#include <fmt/core.h>

#include <algorithm>

#include "actors/npc.h"
#include "actors/player.h"
#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "engine/core/log.h"
#include "engine/render/view.h"
#include "missions/dialog.h"
#include "missions/inventory.h"
#include "missions/missions.h"
#include "missions/perks.h"
#include "missions/popup.h"
#include "missions/quest.h"
#include "missions/reward_announce.h"
#include "missions/reward_boxes.h"
#include "missions/reward_button.h"
#include "missions/reward_choices.h"
#include "missions/stage_button.h"
#include "pilot/bot/tactics.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "shell/game_over.h"
#include "shell/options.h"
#include "toolkit/buttons.h"  // IWYU pragma: keep

namespace {

// Plays by reading the game's global instances, choosing a tap or a thumb position, and stepping
// the game until something changes. PlayUntilFree is the main loop: it fights, answers screens and
// closes menus until the player is free in town. Waits and fights go through Step, which compares
// a text of the game's progress with the previous one and throws when errors are counted or
// nothing moves on. Attempt catches such failures and reports them.
constexpr float kPatienceSeconds = 120;
constexpr float kLongestErrandSeconds = 1800;

// About as fast as somebody who does not read, and long enough for a screen to have come to rest.
constexpr float kGlanceSeconds = 0.7f;
constexpr float kSlowScreenSeconds = 2.1f;

// When a fight is worth a picture.
constexpr float kSecondsIntoFight = 14;

// A spot with no button on it, in shares of the view.
constexpr Vec2 kEmptySpot{0.5f, 0.25f};

Player& Me() { return *Game::instance->player; }

// Changes whenever the game gets anywhere.
std::string Progress() {
  // The text is compared as a whole, so any part that changes counts as progress. The distance is
  // rounded: going from 41.4 to 41.3 leaves it at 41 and does not count, while reaching 40.4 does.
  std::string progress = fmt::format("coins {}", SaveData::instance->coins);
  if (const Dialog* dialog = Dialog::instance) {
    progress += fmt::format(", script step {} of {}", dialog->index, dialog->seqs.size());
    if (dialog->curr) progress += fmt::format(" ({})", DialogModeName(dialog->curr->mode));
  }
  if (const Quest* quest = Quest::instance) {
    progress += fmt::format(", \"{}\" with {} kills, panel {}, {:.0f} to go", quest->type->name, quest->zombiesKilled,
                            quest->currpanel, quest->distanceToDest);
  }
  return progress;
}

bool Showing(const G::JoyType& row) {
  const JoystickButton& button = *Controls::instance->joyButtons[row.buttonIndex];
  // The index names a button that can take on different rows, so it must both be running and carry
  // this very row at the moment.
  return button.IsRunning() && button.type == &row;
}

bool IsFighting() {
  const Quest* quest = Quest::instance;
  // The quest is tested first, so the player is not looked at when there is no mission.
  return quest && quest->beganFight && !quest->won && Me().IsAlive() && !Game::instance->fadingToBlack;
}

// A developer's button can put other buttons up in the middle of a fight, and then a player can only give it up.
bool IsUnarmed() {
  return IsFighting() && std::ranges::none_of(Controls::instance->joyButtons, [](const Ref<JoystickButton>& button) {
           return button->IsRunning() && button->type && button->type->shoot;
         });
}

}  // namespace

Bot::Bot(Pilot::Config config, std::filesystem::path pictureFolder)
    : config_(std::move(config)), pictureFolder_(std::move(pictureFolder)) {
  if (!pictureFolder_.empty()) std::filesystem::create_directories(pictureFolder_);
  Restart();
}

void Bot::Restart() {
  // emplace destroys the running game before it builds the next. If that throws, pilot_ stays
  // empty, which Attempt checks before it touches the game.
  pilot_.emplace(config_);
  thumbs_ = {};
  // A time left over from a long earlier run could lie ahead of the new game's clock and put off
  // the patience check.
  lastProgress_ = 0;
  Step();
}

void Bot::Step() {
  pilot_->Step();
  if (Log::ErrorCount() > 0) throw BotFailure("the game counted an error");
  // Compares with the text of the previous step and restarts the patience clock when they differ.
  if (std::string progress = Progress(); progress != progress_) {
    progress_ = std::move(progress);
    lastProgress_ = Time::Now();
  }
  if (Time::Now() - lastProgress_ > kPatienceSeconds) throw BotFailure("nothing has advanced for two minutes");
}

void Bot::Wait(float seconds) {
  const float end = Time::Now() + seconds;
  WaitUntil([end] { return Time::Now() >= end; });
}

void Bot::WaitUntil(const std::function<bool()>& done) {
  // Waiting is done with both thumbs up, so a push or a shot from before does not carry on. When
  // the condition already holds, no step is taken.
  thumbs_.LetGo();
  while (!done()) Step();
}

void Bot::Tap(const Comp& thing) {
  thumbs_.LetGo();
  pilot_->Tap(thing.Object());
}

void Bot::TapPlayer() { pilot_->Tap(Game::instance->maincam->WorldToScreen(Vec2(Me().Center()))); }

bool Bot::TapButton(const G::JoyType& row) {
  if (!Showing(row)) return false;
  Tap(*Controls::instance->joyButtons[row.buttonIndex]);
  return true;
}

void Bot::Photograph(const std::string& name) {
  // Without a folder nothing is recorded as photographed. Otherwise insert() refuses a name seen
  // before, so each name gets one picture.
  if (pictureFolder_.empty() || !photographed_.insert(name).second) return;
  // The name is already in the set, so numbering starts at 1: a first picture called "game over"
  // becomes 001-game-over.png.
  std::string file = fmt::format("{:03}-{}.png", photographed_.size(), name);
  std::ranges::replace_if(
      file, [](unsigned char c) { return !std::isalnum(c) && c != '.'; }, '-');
  pilot_->Shot(pictureFolder_ / file);
}

bool Bot::Attempt(const std::function<void()>& play) {
  try {
    play();
    return true;
  } catch (const std::exception& failure) {
    fmt::print("FAILED with seed {} after {:.0f} s: {}\n", config_.engine.seed, Time::Now(), failure.what());
    if (!pilot_) return false;  // the game did not start again
    fmt::print("  {}\n", Progress());
    const std::filesystem::path folder =
        pictureFolder_.empty() ? std::filesystem::temp_directory_path() : pictureFolder_;
    // The name depends on the seed alone, so a later failure with the same seed and folder uses
    // the same path.
    const std::filesystem::path picture = folder / fmt::format("rotwall-seed-{}.png", config_.engine.seed);
    pilot_->Shot(picture);
    fmt::print("  see {}\n", picture.string());
    return false;
  }
}

bool Bot::IsFree() const {
  const Game& game = *Game::instance;
  // The options screen is not tested here. PlayUntilFree asks CloseMenu first, which reports an
  // open one and keeps the loop going.
  return game.intown && !game.fadingToBlack && !game.touchFocus && !Quest::instance && !Dialog::instance &&
         !Inventory::instance && !Perks::instance && !Missions::instance && !RewardAnnounce::instance &&
         Controls::instance->joystick->IsRunning() && Me().canUseControls && !Me().chatting && !Me().runningToDest;
}

void Bot::PlayUntilFight() {
  // Has no limit of its own. If the fight does not come, the patience check in Step ends the loop
  // with an exception.
  while (!IsFighting()) {
    Wait(kGlanceSeconds);
    AnswerScreen();
  }
}

void Bot::PlayUntilFree(Intent intent) {
  // The patience clock starts afresh because a caller may have stepped the pilot directly, as the
  // benchmark does for whole fights, without Bot::Step noting any progress.
  const float start = lastProgress_ = Time::Now();
  Intent now = intent;
  do {
    // Catches what the patience check cannot: a game that keeps changing, and so seems to advance,
    // without ever setting the player free.
    if (Time::Now() - start > kLongestErrandSeconds) throw BotFailure("the game goes round in circles");
    // Worked out anew each round, since the weapon buttons may vanish or come back between rounds.
    now = IsUnarmed() ? Intent::Surrender : intent;
    if (IsFighting() && !Options::instance) Fight(now);
    Wait(kGlanceSeconds);
  } while (AnswerScreen() || CloseMenu(now) || !IsFree());
  Photograph("town " + Game::instance->zone->name);
}

// True means that a screen was recognised, not that it was tapped. One that is not ready yet also
// gives true, so that the caller waits and asks again.
bool Bot::AnswerScreen() {
  if (Options::instance) return false;
  const auto tapAnywhere = [this](const std::string& screen) {
    Photograph(screen);
    pilot_->Tap(View::size * kEmptySpot);
  };
  if (!Game::instance->zone || GameOver::instance) {
    Wait(kSlowScreenSeconds);
    // The fade is tested after the wait, because it may have begun during it.
    if (!Game::instance->fadingToBlack) tapAnywhere(GameOver::instance ? "game over" : "title");
  } else if (const RewardAnnounce* announcement = RewardAnnounce::instance) {
    if (Time::Now() > announcement->nextCanTap) tapAnywhere("reward " + announcement->lootType->name);
  } else if (const RewardChoices* choices = RewardChoices::instance) {
    if (choices->buttons.empty() || !choices->buttons.front()->canTap) return true;
    Photograph("choice " + choices->loots.front()->name);
    // The seed picks the choice, so a run can be repeated while other seeds try other rewards:
    // seed 7 with three buttons takes index 1.
    Tap(*choices->buttons[config_.engine.seed % choices->buttons.size()]);
  } else if (const RewardBoxes* chests = RewardBoxes::instance) {
    if (chests->selected || chests->angt < 1) return true;
    Photograph("chests");
    Tap(*chests->rews.front());
  } else if (Showing(G::joyType_accept) || Showing(G::joyType_continue)) {
    const Dialog* dialog = Dialog::instance;
    if (Popup::instance) Photograph("offer " + Game::instance->currQuestType->name);
    if (const Missions* map = Missions::instance; map && map->currstage)
      Photograph("briefing " + map->currstage->quest->name);
    if (dialog && dialog->focus) Photograph("talk " + dialog->focus->Object().name + " " + Game::instance->currbg);
    // Accept is preferred when both buttons show, and TapButton's false leads on to continue.
    if (!TapButton(G::joyType_accept)) TapButton(G::joyType_continue);
  } else {
    return false;
  }
  return true;
}

bool Bot::CloseMenu(Intent intent) {
  if (Game::instance->fadingToBlack) return false;
  if (const Options* options = Options::instance) {
    Photograph("options");
    // The surrender button is used only while a fight is on. Otherwise the options are just
    // closed, whatever the intent.
    pilot_->Tap(
        options->Object().Child(intent == Intent::Surrender && IsFighting() ? "button_surrender" : "closebutton"));
  } else if (const Perks* perks = Perks::instance) {
    Tap(*perks->closebutton);
  } else if (const Missions* map = Missions::instance) {
    Tap(*map->closebutton);
  } else if (Inventory::instance) {
    TapPlayer();
  } else {
    return false;
  }
  return true;
}

void Bot::Fight(Intent intent) {
  // This is the first half of giving up. CloseMenu taps the surrender button in a later round,
  // once the options are open.
  if (intent == Intent::Surrender) return pilot_->Tap(*Controls::instance->pauseButton);
  while (IsFighting()) {
    const Quest& quest = *Quest::instance;
    const Move move = intent == Intent::Win ? PlanMove(Me(), quest) : PlanDefeat(Me());
    thumbs_.Steer(move.stick);
    thumbs_.Hold(move.fire);
    const G::GunType* gun = Me().gunType;
    // Waits for a telling moment: a melee weapon must be in its attack animation, while a gun must
    // be shooting without one.
    if (quest.battleTime > kSecondsIntoFight && gun && Me().IsAttackAnim() == gun->melee && Me().shooting) {
      Photograph(fmt::format("fight {} {}", quest.type->index, quest.type->name));
    }
    Step();
  }
}

bool Bot::CanReach(const NPC& character) {
  const Game& game = *Game::instance;
  const float x = character.Object().position.x;
  return !game.camRestrictHumans || (x >= game.camRestrict_x0 && x <= game.camRestrict_x1);
}

void Bot::Greet(const G::NPCType& character) {
  Ref<NPC> wanted;
  for (NPC& candidate : NPC::all) {
    // When several of the kind can be reached, the last in the list is taken.
    if (candidate.npcType == &character && CanReach(candidate)) wanted = &candidate;
  }
  if (!wanted) throw BotFailure(character.name + " is not in reach in town");

  // Whoever came into reach first stays chosen until the player walks off, even when a menu has taken the button away.
  while (Me().currNPC != wanted || !Showing(G::joyType_talk)) {
    // A thumb that comes down on the stick also taps a player who stands behind it.
    if (Inventory::instance) PlayUntilFree();
    const Vec2 here(Me().Object().position);
    Vec2 push = Vec2(wanted->Object().position) - here;
    // Near the wanted character while someone is still chosen, walking closer would not help. The
    // push is turned straight away from the chosen one until that choice lapses, and then the
    // approach starts again.
    if (const NPC* chosen = Me().currNPC; chosen && glm::length(push) < Player::radToTriggerNPC + 0.1f) {
      push = here - Vec2(chosen->Object().position);
    }
    thumbs_.Steer(Normalized(push));
    Step();
  }
  TapButton(G::joyType_talk);
}
