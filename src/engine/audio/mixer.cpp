// Moves every voice on by a frame.
#include "engine/audio/mixer.h"

#include "engine/audio/sound_card.h"
#include "engine/core/log.h"

// Advances the voices by the frame's seconds and passes them to the sound card if there is one.
// Timing never asks the card, so voices end at the same moment without it.
Mixer::Mixer(AudioOutput output) {
  if (output == AudioOutput::None) return;
  card_ = output == AudioOutput::Loopback ? SoundCard::OpenLoopback() : SoundCard::OpenDevice();
  if (!card_) Log::Print("no audio device: playing without sound");
}

Mixer::~Mixer() = default;

void Mixer::Update(float seconds) {
  for (AudioVoice& voice : voices_) {
    if (voice.playing_) Advance(voice, seconds);
  }
  if (card_) card_->Update(AudioVoice::listenerVolume, seconds);
}

void Mixer::Advance(AudioVoice& voice, float seconds) {
  if (voice.delay_ > 0) {
    // The frame that uses up the delay is still silent. A delay of 0.05 with frames of 0.02 falls
    // to 0.03, 0.01 and -0.01, and the sound starts on the fourth update.
    voice.delay_ -= seconds;
    return;
  }
  if (card_) {
    // Adjusted before Start, so the first samples already have the right volume and pitch.
    card_->Adjust(voice);
    if (!voice.sounding_) card_->Start(voice, *voice.playing_);
  }
  voice.sounding_ = true;
  voice.elapsed_ += seconds * voice.pitch;
  // The card is left to play the last samples out.
  if (!voice.loop && voice.elapsed_ >= voice.playing_->Duration()) voice.playing_ = nullptr;
}

void Mixer::Silence(AudioVoice& voice) {
  if (card_) card_->Release(voice);
}

void Mixer::SetPaused(bool paused) {
  if (card_) card_->SetPaused(paused);
}

std::vector<const AudioClip*> Mixer::HeldClips() const {
  return card_ ? card_->HeldClips() : std::vector<const AudioClip*>();
}

std::vector<float> Mixer::TakeMix() { return card_ ? card_->TakeMix() : std::vector<float>(); }
