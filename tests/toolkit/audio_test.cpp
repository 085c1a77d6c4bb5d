// How the audio manager shares out its voices.
#include <deque>
#include <set>

#include "pilot/temp_folder.h"
#include "support/silence.h"
#include "toolkit/jx_audio.h"
#include "toolkit/toolkit_fixture.h"

namespace {

// Plays short silent clips through a JxAudio on the test object and watches which voices take
// them. Tests take a new clip where an earlier play must not get in the way, because a clip that
// was just played is refused for a moment. Time passes only when a test steps the engine.
class AudioTest : public ToolkitTest {
 protected:
  // One that no earlier play blocks.
  const AudioClip* NewClip() { return &clips.emplace_back(file); }

  TempFolder folder;
  std::filesystem::path file = WriteSilence(folder.Path());
  // A deque leaves its elements in place as it grows at the end, so the pointers handed out by
  // NewClip stay valid.
  std::deque<AudioClip> clips;
  JxAudio& audio = obj->Add<JxAudio>();
};

TEST_F(AudioTest, EveryClipHasANameOfItsOwn) {
  const auto names = JxAudio::ClipNames();
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 223u);
}

TEST_F(AudioTest, AClipOrAGroupIsRefusedForATwentiethOfASecond) {
  const AudioClip* clip = NewClip();
  JxAudio::ClipGroup group(20);
  for (auto& member : group) member = NewClip();

  // The waits add up from the last play that was heard: 0.04 s is too soon, and 0.04 + 0.02 = 0.06
  // s is past the twentieth.
  for (const auto& [wait, heard] : {std::pair(0.01f, true), {0.04f, false}, {0.02f, true}}) {
    Step(1, wait);
    EXPECT_EQ(audio.Play(clip) != nullptr, heard) << wait;
    EXPECT_EQ(audio.Play(group) != nullptr, heard) << wait;
  }
}

TEST_F(AudioTest, VoicesGoRoundAndAreNeverStolen) {
  for (const Ref<AudioVoice>& voice : audio.soundEffectAuds) {
    EXPECT_EQ(audio.Play(NewClip(), 1, 0, 0, true).Get(), voice.Get());
  }
  EXPECT_FALSE(audio.Play(NewClip()));

  // The loop above gave voice 5 the clip at index 5, so this frees that voice alone.
  audio.Stop(&clips[5]);
  const Ref<AudioVoice> reused = audio.Play(NewClip());
  EXPECT_EQ(reused.Get(), audio.soundEffectAuds[5].Get());

  audio.StopLoops();
  EXPECT_EQ(std::ranges::count_if(audio.soundEffectAuds, [](AudioVoice* voice) { return voice->IsPlaying(); }), 1);
  EXPECT_TRUE(reused->IsPlaying());
}

TEST_F(AudioTest, PitchIsOffsetSpreadOrForced) {
  EXPECT_FLOAT_EQ(audio.Play(NewClip(), 1, -0.4f)->pitch, 0.6f);

  const AudioClip* spread = NewClip();
  audio.GetClipData(spread).pitchMod = 0.05f;
  EXPECT_THAT(audio.Play(spread)->pitch, testing::AllOf(testing::Ne(1), testing::FloatNear(1, 0.05f)));
  RunFor(0.1f);
  EXPECT_EQ(audio.PlayForcedPitch(spread, 1, 2)->pitch, 2);
}

TEST_F(AudioTest, ADelayIsGameTime) {
  const AudioClip* clip = NewClip();
  Time::scale = 0.5f;
  // At half speed 0.4 s of game time takes 0.8 s, fixed when the play is asked for. With a clip of
  // 0.25 s the voice ends at 1.05 s, between the checks at 0.95 and 1.15.
  const Ref<AudioVoice> voice = audio.Play(clip, 1, 0, 0.4f);
  Time::scale = 1;
  RunFor(0.7f + clip->Duration());
  EXPECT_TRUE(voice->IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(AudioTest, OnlyRegisteredNamesPlay) {
  const JxAudio::ClipGroup group{NewClip()};
  audio.namedClips = {{"one", NewClip()}, {"any", &group}, {"hollow", JxAudio::Clip()}};
  EXPECT_EQ(audio.Play("any")->clip, &clips[0]);
  EXPECT_EQ(audio.Play("one")->clip, &clips[1]);
  EXPECT_FALSE(audio.Play("") || audio.Play("hollow") || audio.Play("other"));
  EXPECT_THAT(log, testing::ElementsAre("warn: AudioClip not found hollow", "warn: AudioClip not found other"));
}

TEST_F(AudioTest, TheSwitchesSilenceEffectsAndMusicApart) {
  const AudioClip* first = NewClip();
  audio.ToggleSoundFX(false);
  EXPECT_FALSE(audio.Play(first));
  audio.PlayTrack(first);
  RunFor(first->Duration() + 0.1f);
  EXPECT_TRUE(audio.audTrack->IsPlaying());

  audio.StopTrack();
  // Asking again for the track that was just stopped does not start it.
  audio.PlayTrack(first);
  EXPECT_FALSE(audio.audTrack->IsPlaying());

  audio.ToggleMusic(false);
  // Asked for while music is off, the track is remembered and starts when music comes back on.
  audio.PlayTrack(NewClip());
  EXPECT_FALSE(audio.audTrack->IsPlaying());
  audio.ToggleMusic(true);
  EXPECT_TRUE(audio.audTrack->IsPlaying());
  EXPECT_EQ(audio.audTrack->clip, &clips[1]);
}

}  // namespace
