// Voices, as heard in the loopback mix.
#include <gmock/gmock.h>
#include <sndfile.hh>

#include "engine/scene/scene_object.h"
#include "pilot/temp_folder.h"
#include "support/engine_test.h"

namespace {

// Gives each test an engine that mixes into memory, and a voice holding a half-second tone. The
// base class starts the engine before the members are made, which lets voice join a scene, and the
// constructor body then writes the file that tone already names.
class AudioTest : public EngineTest {
 protected:
  static constexpr float kToneSeconds = 0.5f;

  AudioTest() : EngineTest({.audio = AudioOutput::Loopback}) {
    Write(tone, kToneSeconds);
    voice.clip = &tone;
  }

  static void Write(const AudioClip& clip, float seconds) {
    constexpr int kRate = 22050;
    std::vector<float> wave(static_cast<std::size_t>(kRate * seconds));
    for (std::size_t i = 0; i < wave.size(); ++i)
      wave[i] = 0.5f * std::sin(2 * kPi * 440 * static_cast<float>(i) / kRate);
    // The handle is a temporary, so the file is closed and complete when the statement ends.
    SndfileHandle(clip.File().c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kRate)
        .write(wave.data(), std::ssize(wave));
  }

  // The peak of the next tenth of a second, after a change has had time to settle.
  float Listen() {
    Step(3);
    // Throws away the mix of the three settling frames, so the peak comes from the six that
    // follow.
    engine.GetMixer().TakeMix();
    Step(6);
    return std::ranges::max(engine.GetMixer().TakeMix());
  }

  TempFolder folder;
  AudioClip tone{folder.Path() / "tone.wav"};
  AudioVoice& voice = SceneObject::Create().Add<AudioVoice>();
};

TEST_F(AudioTest, ADelayedVoiceIsBusyButSilentUntilItsTime) {
  // The delay lasts 12 frames at 60 a second. The first Listen covers frames 1 to 9, and Step(3)
  // brings the voice to its start.
  voice.Play(0.2f);
  EXPECT_EQ(Listen(), 0);
  EXPECT_TRUE(voice.IsPlaying());
  Step(3);
  EXPECT_GT(Listen(), 0.2f);
}

TEST_F(AudioTest, AHigherPitchEndsSooner) {
  voice.pitch = 2;
  voice.Play();
  // At double pitch the tone lasts 0.25 s, so it still plays at 0.2 s and has ended by 0.3 s.
  RunFor(kToneSeconds / 2 - 0.05f);
  EXPECT_TRUE(voice.IsPlaying());
  RunFor(0.1f);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_LT(Listen(), 0.001f);
}

TEST_F(AudioTest, ALoopFollowsBothVolumesUntilItsObjectGoes) {
  voice.loop = true;
  voice.Play();
  RunFor(3 * kToneSeconds);
  const float full = Listen();
  EXPECT_GT(full, 0.2f);
  // The two volumes multiply: 0.5 × 0.5 leaves a quarter of the peak.
  voice.volume = AudioVoice::listenerVolume = 0.5f;
  EXPECT_NEAR(Listen(), full / 4, 0.01f);
  voice.Object().Destroy();
  EXPECT_LT(Listen(), 0.001f);
}

TEST_F(AudioTest, OnlyThePlayingTrackStaysInMemory) {
  constexpr float kTrackSeconds = 25;
  const AudioClip calm{folder.Path() / "calm.wav"};
  const AudioClip fight{folder.Path() / "fight.wav"};
  Write(calm, kTrackSeconds);
  Write(fight, kTrackSeconds);
  AudioVoice& music = SceneObject::Create().Add<AudioVoice>();
  music.loop = true;
  const auto held = [&] { return engine.GetMixer().HeldClips(); };

  voice.Play();
  music.clip = &calm;
  music.Play();
  Step();
  EXPECT_THAT(held(), testing::UnorderedElementsAre(&tone, &calm));
  music.clip = &fight;
  music.Play();
  Step();
  EXPECT_THAT(held(), testing::UnorderedElementsAre(&tone, &fight));
  music.Stop();
  RunFor(kToneSeconds);
  // The tone has played out by now and is still held, while the stopped track has been let go.
  EXPECT_THAT(held(), testing::ElementsAre(&tone));
}

}  // namespace
