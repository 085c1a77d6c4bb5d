// Bouts of chaos. Between them the bot finds its way back to town, and leads the monkey to somebody new.
#include "pilot/monkey.h"

#include <fmt/core.h>

#include <array>

#include "actors/npc.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "pilot/bot/bot.h"

namespace {

constexpr int kFingers = 4;
constexpr int kFirstFinger = 10;  // clear of the bot's thumbs
constexpr float kShortestBout = 5;
constexpr float kLongestBout = 70;
constexpr float kQuitChance = 0.1f;
constexpr float kWinChance = 0.5f;
constexpr float kGreetChance = 0.8f;
constexpr float kStrayChance = 0.25f;

// An amount that is small as a rule, and now and then large.
struct Temper {
  // Roll gives one of the two values, and nothing in between.
  float usual;
  float wild;
  float wildChance;
};

// Some bouts are frantic, and some calm enough to get through a conversation.
constexpr Temper kMostTouchesPerSecond{.usual = 2, .wild = 12, .wildChance = 0.3f};
constexpr float kFewestTouchesPerSecond = 0.2f;
constexpr Temper kLongestTouchSeconds{.usual = 0.15f, .wild = 3, .wildChance = 0.2f};
// In a view 1000 pixels high, these are misses of up to 20 or 150 pixels each way.
constexpr Temper kMissInViewHeights{.usual = 0.02f, .wild = 0.15f, .wildChance = 0.3f};

// One test covers every term: an infinity or a NaN in any of them leaves the sum not finite, and
// the squares cannot cancel out.
void RequireNumbers() {
  for (const SceneObject* object : Scene::Current().Objects()) {
    if (std::isfinite(LengthSquared(object->position) + LengthSquared(object->scale) + object->angle)) continue;
    throw BotFailure(fmt::format("\"{}\" has a placement that is not a number", object->name));
  }
}

// Takes turns with the bot on one game: Rampage makes the mess, and the bot has to get out of it.
// A failure at either leaves Play as an exception.
class Monkey {
 public:
  // Its own generator, so that the game's draws stay the game's.
  Monkey(Bot& bot, std::uint64_t seed) : bot_(bot), random_(~seed) {}

  void Play(float seconds) {
    // The time is looked at only between bouts, so play runs over by whatever the last round still
    // needs.
    for (float left = seconds; Time::Now() < left;) {
      Rampage(random_.Range(kShortestBout, kLongestBout));
      if (Chance(kQuitChance)) {
        // Taken off before the restart, while the clock still shows the time played: of 600
        // seconds, a restart at 200 leaves 400 for the new clock.
        left -= Time::Now();
        bot_.Restart();
      }
      bot_.PlayUntilFree(Chance(kWinChance) ? Bot::Intent::Win : Bot::Intent::Surrender);
      GreetAnybody();
    }
    // The last round may have ended in a greeting, so the bot has to get free once more.
    bot_.PlayUntilFree(Bot::Intent::Surrender);
  }

 private:
  bool Chance(float share) { return random_.Range(0, 1) < share; }
  float Roll(const Temper& temper) { return Chance(temper.wildChance) ? temper.wild : temper.usual; }

  template <class T>
  const T& AnyOf(const std::vector<T>& things) {
    // The list must not be empty, or the range would run from 0 to -1. Both callers check first.
    return things[random_.Integer(0, static_cast<int>(things.size()) - 1)];
  }

  void GreetAnybody() {
    std::vector<const G::NPCType*> characters;
    for (const NPC& character : NPC::all) {
      if (character.canchat && Bot::CanReach(character)) characters.push_back(character.npcType);
    }
    // Checked before the dice, so a town with nobody in reach is noticed even in a round without a
    // greeting.
    if (characters.empty()) throw BotFailure("there is nobody to talk to");
    if (Chance(kGreetChance)) bot_.Greet(*AnyOf(characters));
  }

  void Rampage(float seconds) {
    // Drawn once a bout, and applied to each finger separately. The upper end is itself rolled, 2
    // or 12.
    const float touchesPerSecond = random_.Range(kFewestTouchesPerSecond, Roll(kMostTouchesPerSecond));
    // When each finger is due to lift. Zero is already past, so all of them start out free.
    std::array<float, kFingers> liftAt{};
    for (const float end = Time::Now() + seconds; Time::Now() < end; bot_.GetPilot().Step()) {
      if (Log::ErrorCount() > 0) throw BotFailure("the game counted an error");
      RequireNumbers();
      for (int finger = 0; finger < kFingers; ++finger) Twitch(kFirstFinger + finger, liftAt[finger], touchesPerSecond);
    }
    // Touches still held would otherwise reach into the bot's turn.
    Input::CancelFingers();
  }

  void Twitch(int finger, float& liftAt, float touchesPerSecond) {
    if (Time::Now() < liftAt) {
      // Scaled by the frame time, a held finger moves about once a second at any frame rate.
      if (Chance(Time::Delta())) Input::FingerMove(finger, Aim());
      return;
    }
    Input::FingerUp(finger);
    // At 12 touches a second and 60 frames a second, this is a chance of 0.2 in each frame.
    if (!Chance(touchesPerSecond * Time::Delta())) return;
    Input::FingerDown(finger, Aim());
    liftAt = Time::Now() + random_.Range(0, Roll(kLongestTouchSeconds));
  }

  // Mostly at or near something that takes a tap, since most of the screen takes none.
  Vec2 Aim() {
    const Rect screen{{}, View::size};
    std::vector<Vec2> targets;
    for (const SceneObject* object : Scene::Current().Objects()) {
      if (!object->ActiveInHierarchy() || object->Behaviours().empty() || !object->Get<Collider>()) continue;
      // An object that no camera shows gets the pixel (-1, -1), which is off the screen and so
      // drops out here.
      if (const Vec2 pixel = Pilot::PixelOf(*object); screen.Contains(pixel)) targets.push_back(pixel);
    }
    // The test for an empty list also guards AnyOf below.
    if (targets.empty() || Chance(kStrayChance)) return View::size * Vec2{random_.Range(0, 1), random_.Range(0, 1)};
    const float scatter = View::size.y * Roll(kMissInViewHeights);
    const Vec2 miss{random_.Range(-scatter, scatter), random_.Range(-scatter, scatter)};
    // The miss is not clamped, so near an edge the touch can land outside the view.
    return AnyOf(targets) + miss;
  }

  Bot& bot_;
  Random random_;
};

}  // namespace

bool RunMonkey(const Pilot::Config& config, float minutes) {
  Bot bot(config);
  // A false from Attempt skips the line below, so "survived" is printed only for a full run.
  if (!bot.Attempt([&] { Monkey(bot, config.engine.seed).Play(minutes * 60); })) return false;
  fmt::print("survived {} minutes with seed {}\n", minutes, config.engine.seed);
  return true;
}
