#pragma once
// Background music with cross-fades: two looping sources on this object, one sounding and
// one idle. Playing a new clip fades it in on the idle source while the other fades out
// (equal power, on unscaled time, so a paused game keeps its music moving).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace engine {

class MusicPlayer : public Component {
 public:
  // Plays `clip` looping, cross-faded over `fadeSeconds` (0 cuts at once). Playing the
  // clip that is already on does nothing.
  void Play(AudioClip* clip, float fadeSeconds = 1.0f);
  // Fades the music out and stops it.
  void Stop(float fadeSeconds = 1.0f);

  AudioClip* current() const;
  bool isPlaying() const;
  bool isFading() const { return fade_ < 1.0f; }
  // Music level in [0, 1], under the master volume.
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool on);
  // The source that is (or was last) fading in.
  AudioSource* activeSource() const { return sources_[active_]; }

  void Awake() override;
  void Update();

 private:
  void Apply();

  AudioSource* sources_[2] = {nullptr, nullptr};
  int active_ = 0;
  float volume_ = 0.6f;
  bool mute_ = false;
  bool stopping_ = false;
  float fade_ = 1.0f;  // 0 → 1 across a cross-fade
  float fadeSeconds_ = 0;
  float from_[2] = {0, 0};  // source volumes when the fade began
};

}  // namespace engine
