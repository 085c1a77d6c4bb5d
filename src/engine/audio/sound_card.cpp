// Drives OpenAL Soft.
#include "engine/audio/sound_card.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <array>

#include "engine/platform/muted_standard_error.h"

namespace {

// Gives each voice an OpenAL source and each clip a buffer, both made on first use. The mixer
// calls Adjust and Start for its voices and then Update once a frame; Release takes a voice's
// source away again. The calls act on the context that the constructor makes current. In loopback,
// Update also renders the mix into memory, where TakeMix collects it.
constexpr int kLoopbackRate = 44100;
constexpr std::size_t kLoopbackChannels = 2;
// Keeps the pitch above zero: a voice that asks for 0 gets 0.01.
constexpr float kLowestPitch = 0.01f;

// A clip that is longer than this is music, and stays in memory only while it plays.
constexpr float kLongestKeptSeconds = 20;

// Takes over the device, and closes it if no context can be made. A null result leaves the mixer
// without sound.
std::unique_ptr<SoundCard> Open(ALCdevice* device, const ALCint* attributes, bool loopback) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context) return std::make_unique<SoundCard>(device, context, loopback);
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::OpenDevice() {
  const MutedStandardError muted;
  constexpr std::array<ALCint, 3> kAttributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return Open(alcOpenDevice(nullptr), kAttributes.data(), false);
}

std::unique_ptr<SoundCard> SoundCard::OpenLoopback() {
  const MutedStandardError muted;
  // clang-format off
  constexpr std::array<ALCint, 9> kAttributes = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
      ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
      ALC_FREQUENCY,            kLoopbackRate,
      ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,
      0};
  // clang-format on
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes.data(), true);
}

SoundCard::SoundCard(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {
  alcMakeContextCurrent(context_);
}

SoundCard::~SoundCard() {
  // Sources go first, because OpenAL refuses to delete a buffer that a source still uses. Both
  // need the context, which in turn goes before its device.
  for (const auto& entry : sources_) alDeleteSources(1, &entry.second.id);
  for (const auto& entry : buffers_) alDeleteBuffers(1, &entry.second);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void SoundCard::Adjust(const AudioVoice& voice) {
  const ALuint source = SourceOf(voice).id;
  alSourcef(source, AL_GAIN, std::clamp(voice.volume, 0.0f, 1.0f));
  alSourcef(source, AL_PITCH, std::max(voice.pitch, kLowestPitch));
  alSourcei(source, AL_LOOPING, voice.loop);
}

void SoundCard::Start(const AudioVoice& voice, const AudioClip& clip) {
  Source& source = SourceOf(voice);
  source.clip = &clip;
  alSourcei(source.id, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcePlay(source.id);
}

void SoundCard::Release(const AudioVoice& voice) {
  // Takes the entry out of the map, so the search below sees only the other voices. A voice that
  // has no source stops here.
  const auto released = sources_.extract(&voice);
  if (!released) return;
  alDeleteSources(1, &released.mapped().id);

  const AudioClip* clip = released.mapped().clip;
  // A clip of 20 seconds or less keeps its buffer for the next time. A longer one loses it once no
  // other source holds the clip.
  if (!clip || clip->Duration() <= kLongestKeptSeconds) return;
  if (std::ranges::any_of(sources_, [clip](const auto& entry) { return entry.second.clip == clip; })) return;
  alDeleteBuffers(1, &buffers_.at(clip));
  buffers_.erase(clip);
}

void SoundCard::Update(float volume, float seconds) {
  alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  if (!loopback_) return;
  // Carries the fraction of a frame over, so rounding never adds up. Updates of 1/64 second owe
  // 689.0625 frames each: 689 are rendered, and the sixteenth update renders 690.
  framesOwed_ += static_cast<double>(seconds) * kLoopbackRate;
  const int frames = static_cast<int>(framesOwed_);
  framesOwed_ -= frames;
  const std::size_t start = mix_.size();
  mix_.resize(start + frames * kLoopbackChannels);
  alcRenderSamplesSOFT(device_, mix_.data() + start, frames);
}

void SoundCard::SetPaused(bool paused) {
  // A loopback renders only in Update, so it has no playback of its own to pause.
  if (!loopback_) paused ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
}

std::vector<const AudioClip*> SoundCard::HeldClips() const {
  std::vector<const AudioClip*> held;
  for (const auto& entry : buffers_) held.push_back(entry.first);
  return held;
}

SoundCard::Source& SoundCard::SourceOf(const AudioVoice& voice) {
  Source& source = sources_[&voice];
  // A new map entry has id 0, which OpenAL never gives to a source.
  if (source.id == 0) {
    alGenSources(1, &source.id);
    // Stereo clips go straight to the two speakers, rather than through a simulated room.
    alSourcei(source.id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  return source;
}

ALuint SoundCard::BufferOf(const AudioClip& clip) {
  ALuint& buffer = buffers_[&clip];
  // OpenAL copies the samples, so they can be freed on return. A clip that can't be read leaves an
  // empty buffer, which stops it from being read again at the next start.
  if (buffer == 0) {
    const AudioClip::Samples samples = clip.Read();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
  }
  return buffer;
}
