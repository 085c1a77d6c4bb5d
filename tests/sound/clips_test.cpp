// Every clip of the game is there and fit to play, and a whole fight of them neither clips nor keeps the town's music.
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <span>

#include "actors/player.h"
#include "definitions/catalogue.h"
#include "engine/audio/mixer.h"
#include "missions/quest.h"
#include "pilot/bot/bot.h"
#include "pilot/bot/tactics.h"
#include "shell/game.h"
#include "support/game_test.h"
#include "toolkit/jx_audio.h"

namespace {

using Sound = std::vector<float>;

// Reads the game's clips as lists of floats and judges them by loudness in decibels and by
// likeness. Read takes one channel out of a clip, Level and Peak measure it, and Fingerprint with
// Dot tells whether two clips are the same recording. The last test plays a fight through a
// loopback output and applies the same peak measure to the mix. Windows of time are counted in
// samples at this rate.
constexpr std::size_t kRate = 44100;

// An amplitude of 1 is 0 dB and 0.5 is about -6 dB. Zero gives minus infinity, so a silent clip
// fails the lower bound on its level.
float Decibels(double amplitude) { return static_cast<float>(20 * std::log10(amplitude)); }

// The sound must not be empty, since minmax needs at least one value.
float Peak(std::span<const float> sound) {
  const auto [least, most] = std::ranges::minmax(sound);
  return std::max(-least, most);
}

// The sum runs in double because of the 0.0, and b must be at least as long as a.
double Dot(std::span<const float> a, std::span<const float> b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

float Level(std::span<const float> sound) { return Decibels(std::sqrt(Dot(sound, sound) / std::ssize(sound))); }

// The first channel.
Sound Read(const AudioClip& clip) {
  const AudioClip::Samples samples = clip.Read();
  Sound sound;
  for (std::size_t i = 0; i < samples.values.size(); i += samples.channels) {
    sound.push_back(samples.values[i] / 32768.0f);
  }
  return sound;
}

// Every so many samples of the first half second, at unit energy. The product of two is 1 for a copy at any volume.
Sound Fingerprint(Sound sound) {
  constexpr std::size_t kStride = 21;
  // Shorter clips are padded with zeros and longer ones cut, so each print has 22050 / 21 = 1050
  // values and two can be multiplied.
  sound.resize(kRate / 2);
  Sound print;
  for (std::size_t i = 0; i < sound.size(); i += kStride) print.push_back(sound[i]);
  const double size = std::sqrt(Dot(print, print));
  for (float& sample : print) sample = static_cast<float>(sample / size);
  return print;
}

TEST(Clips, EveryFieldHasOneThatIsNotSilentClippedOrACopy) {
  const auto names = JxAudio::ClipNames();
  EXPECT_EQ(AudioClip::All().size(), names.size());
  std::map<std::string_view, Sound> prints;
  for (const std::string_view name : names) {
    SCOPED_TRACE(name);
    const AudioClip* clip = AudioClip::Find(name);
    ASSERT_TRUE(clip);
    const Sound sound = Read(*clip);
    EXPECT_GT(Level(sound), -45);
    EXPECT_LT(Decibels(Peak(sound)), -1);
    const Sound print = Fingerprint(sound);
    for (const auto& [other, itsPrint] : prints) EXPECT_LT(Dot(print, itsPrint), 0.95) << other;
    prints[name] = print;
  }
}

TEST(Clips, LoopsJoinWithoutAClickOrAGap) {
  constexpr std::size_t kNear = kRate / 4;
  for (const std::string_view name : {"rain", "truckengine", "oozeloop", "bubbler1", "track1", "track2", "track3"}) {
    SCOPED_TRACE(name);
    const AudioClip* clip = AudioClip::Find(name);
    ASSERT_TRUE(clip);
    if (name.starts_with("track")) {
      EXPECT_GE(clip->Duration(), 60);
    }
    const Sound sound = Read(*clip);
    const auto end = std::span(sound).last(kNear);
    const auto start = std::span(sound).first(kNear);
    EXPECT_NEAR(Level(end), Level(sound), 8);
    EXPECT_NEAR(Level(start), Level(sound), 8);

    Sound steps(kNear);
    // The first output is the first sample itself and not a difference, which is why subspan(1)
    // drops it below.
    std::adjacent_difference(end.begin(), end.end(), steps.begin());
    // The jump over the seam may be up to 10 dB, or about 3.2 times, above the usual step near the
    // end.
    EXPECT_LT(Decibels(std::abs(start.front() - end.back())), Level(std::span(steps).subspan(1)) + 10);
  }
}

using Mix = GameTest;

TEST_F(Mix, AFightIsLoudWithoutClippingAndHoldsOnlyItsOwnTrack) {
  constexpr float kFightSeconds = 60;
  Bot bot({.engine = {.audio = AudioOutput::Loopback},
           .dataFolder = data.Path(),
           .settings = {"customsave=true", "godmode=true"}});
  bot.PlayUntilFree();
  Game& game = *Game::instance;
  game.currQuestType = &G::quest5b;
  game.nextbg = G::quest5b.bg;
  game.BeginQuest();
  bot.PlayUntilFight();

  Thumbs thumbs;
  while (!Quest::instance->won && Quest::instance->battleTime < kFightSeconds) {
    const Move move = PlanMove(*game.player, *Quest::instance);
    thumbs.Steer(move.stick);
    thumbs.Hold(move.fire);
    bot.GetPilot().Step();
  }
  Mixer& mixer = bot.GetPilot().GetEngine().GetMixer();
  const Sound mix = mixer.TakeMix();
  ASSERT_FALSE(mix.empty());
  EXPECT_THAT(Decibels(Peak(mix)), testing::AllOf(testing::Gt(-10), testing::Lt(0)));

  // The town's music gave way to the fight's, and left memory with it.
  std::vector<const AudioClip*> tracks;
  // Length tells music from effects here. A second long clip still held would break the match on
  // exactly one.
  std::ranges::copy_if(mixer.HeldClips(), std::back_inserter(tracks), [](auto* clip) { return clip->Duration() > 60; });
  EXPECT_THAT(tracks, testing::ElementsAre(testing::AnyOf(JxAudio::instance->track2, JxAudio::instance->track3)));
}

}  // namespace
