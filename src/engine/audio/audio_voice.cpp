// Starts and stops a voice.
#include "engine/audio/audio_voice.h"

#include "engine/engine.h"

// Joins a voice to the mixer; Play and Stop only set its state, and Mixer::Update does the
// starting.
void AudioVoice::OnCreate() { Engine::Current().GetMixer().voices_.Add(this); }

void AudioVoice::Play(float delay) {
  Stop();
  playing_ = clip;
  delay_ = delay;
  elapsed_ = 0;
}

void AudioVoice::Stop() {
  playing_ = nullptr;
  sounding_ = false;
  Engine::Current().GetMixer().Silence(*this);
}
