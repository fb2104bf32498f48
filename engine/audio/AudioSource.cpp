/*
 * Turns play requests into voices and mixes them. Play and PlayOneShot only set up voices; sound
 * and time advance in MixInto, which the AudioSystem calls while the source is attached, from
 * OnEnable to OnDisable. Voice positions are counted in the clip's own frames, so MixInto converts
 * the output rate into a step through the clip.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

AudioSource::~AudioSource() {
  // OnDisable's Detach already clears system_, so this acts only on a source still attached.
  if (system_) system_->Detach(this);
}

void AudioSource::SetClip(AudioClip* c) {
  if (clip_.get() == c) return;
  clip_ = c;
  mainPlaying_ = false;
  paused_ = false;
  main_ = {};
}

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }
void AudioSource::SetPitch(float p) { pitch_ = Mathf::Clamp(p, 0.0f, 3.0f); }
void AudioSource::SetPanStereo(float p) { pan_ = Mathf::Clamp(p, -1.0f, 1.0f); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source (" + gameObject().name() + ")");
    return;
  }
  if (!clip_) return;
  AudioJournal::Record(clip_->name(), pitch_);
  // A new voice replaces the old one, so a time set before Play is lost and playback starts at 0.
  main_ = AudioVoice{clip_, 0.0, 1.0f, loop_};
  mainPlaying_ = true;
  paused_ = false;
}

void AudioSource::Stop() {
  mainPlaying_ = false;
  paused_ = false;
  main_.position = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (mainPlaying_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source (" + gameObject().name() + ")");
    return;
  }
  if (!c) {
    Debug::LogWarning("PlayOneShot was called with a null audio clip (" + gameObject().name() + ")");
    return;
  }
  AudioJournal::Record(c->name(), pitch_);
  oneShots_.push_back(AudioVoice{c, 0.0, std::max(volumeScale, 0.0f), false});
}

bool AudioSource::isPlaying() const { return (mainPlaying_ && !paused_) || !oneShots_.empty(); }

float AudioSource::time() const {
  const AudioClip* c = main_.clip.get();
  return c ? static_cast<float>(main_.position / c->frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  const AudioClip* c = clip_.get();
  if (!c) return;
  // Binding the clip lets time() report the new position even before any Play.
  main_.clip = clip_;
  main_.position =
      std::clamp(static_cast<double>(seconds) * c->frequency(), 0.0, static_cast<double>(c->samples()));
}

void AudioSource::OnEnable() {
  system_ = &AudioSystem::Attach(this);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (system_) system_->Detach(this);
}

void AudioSource::MixInto(float* out, int frames, int outputRate, float master) {
  const float gain = mute_ ? 0.0f : volume_ * master;
  // Panning only turns the far side down: a pan of 0.5 gives left 0.5 and right 1 times the gain.
  const float gl = gain * (pan_ > 0 ? 1.0f - pan_ : 1.0f);
  const float gr = gain * (pan_ < 0 ? 1.0f + pan_ : 1.0f);
  // Silent voices still move, so a muted source keeps its timing.
  const bool audible = out && gain > 0;
  auto run = [&](AudioVoice& v) {
    const AudioClip* c = v.clip.get();
    if (!c) return false;
    // A 24000 Hz clip at pitch 1 on a 48000 Hz output moves 0.5 clip frames per output frame.
    const double step = static_cast<double>(pitch_) * c->frequency() / outputRate;
    return audible ? v.Render(out, frames, step, gl * v.volumeScale, gr * v.volumeScale)
                   : v.Skip(frames, step);
  };
  if (mainPlaying_ && !paused_ && !run(main_)) {
    mainPlaying_ = false;
    main_.position = 0;
  }
  // The predicate does the mixing itself and runs once per voice; a voice that reports its end is
  // removed.
  std::erase_if(oneShots_, [&](AudioVoice& v) { return !run(v); });
}

}  // namespace engine
