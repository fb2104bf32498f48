/*
 * Cross-fades music between two looping sources by driving their volumes. Play and Stop record the
 * volumes a fade starts from and reset fade_, Update moves fade_ towards 1, and Apply turns it
 * into source volumes and stops what has faded out. Until Awake has created the sources, the
 * playback calls return early.
 */
#include "engine/audio/MusicPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace engine {

void MusicPlayer::Awake() {
  for (AudioSource*& s : sources_) {
    s = gameObject().AddComponent<AudioSource>();
    s->SetLoop(true);
    s->SetPlayOnAwake(false);
    s->SetVolume(0);
  }
}

void MusicPlayer::Play(AudioClip* clip, float fadeSeconds) {
  if (!sources_[0] || !clip) return;
  AudioSource* on = sources_[active_];
  if (!stopping_ && on->clip() == clip && on->isPlaying()) return;
  // Starting from the present volume, not volume_, avoids a jump when a fade is interrupted.
  from_[active_] = on->volume();
  active_ = 1 - active_;
  AudioSource* in = sources_[active_];
  in->SetClip(clip);
  in->SetVolume(0);
  in->Play();
  stopping_ = false;
  fadeSeconds_ = fadeSeconds;
  fade_ = fadeSeconds > 0 ? 0.0f : 1.0f;
  Apply();
}

void MusicPlayer::Stop(float fadeSeconds) {
  if (!sources_[0]) return;
  stopping_ = true;
  for (int i = 0; i < 2; ++i) from_[i] = sources_[i]->volume();
  fadeSeconds_ = fadeSeconds;
  fade_ = fadeSeconds > 0 ? 0.0f : 1.0f;
  Apply();
}

AudioClip* MusicPlayer::current() const {
  return sources_[0] && !stopping_ ? sources_[active_]->clip() : nullptr;
}

bool MusicPlayer::isPlaying() const {
  return sources_[0] && (sources_[0]->isPlaying() || sources_[1]->isPlaying());
}

void MusicPlayer::SetVolume(float v) {
  volume_ = Mathf::Clamp01(v);
  Apply();
}

void MusicPlayer::SetMute(bool on) {
  mute_ = on;
  for (AudioSource* s : sources_)
    if (s) s->SetMute(on);
}

void MusicPlayer::Update() {
  if (fade_ >= 1.0f || !sources_[0]) return;
  // fadeSeconds_ is above zero here, because a zero fade sets fade_ to 1 at once and Update
  // returns early.
  fade_ = Mathf::Clamp01(fade_ + Time::unscaledDeltaTime() / fadeSeconds_);
  Apply();
}

void MusicPlayer::Apply() {
  if (!sources_[0]) return;
  AudioSource* in = sources_[active_];
  AudioSource* out = sources_[1 - active_];
  // Equal-power curves keep the loudness steady through the blend.
  const float a = fade_ * Mathf::PI * 0.5f;
  const float rise = std::sin(a), fall = std::cos(a);
  // Halfway, sine and cosine are both about 0.707, so a volume_ of 0.6 gives about 0.42.
  in->SetVolume(stopping_ ? from_[active_] * fall : volume_ * rise);
  out->SetVolume(from_[1 - active_] * fall);
  if (fade_ >= 1.0f) {
    out->Stop();
    if (stopping_) in->Stop();
  }
}

}  // namespace engine
