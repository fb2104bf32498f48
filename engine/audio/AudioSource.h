#pragma once
// Plays clips into the mixer: one main clip (Play/Stop/Pause, optional loop) and any number
// of overlapping one-shots. Volume, pitch, pan and mute are read live while mixing, so they
// also shape one-shots already sounding. A source sounds only while enabled on an active
// object: disabling it stops everything it plays.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  AudioClip* clip() const { return clip_.get(); }
  // Changing the clip stops the main clip (one-shots go on).
  void SetClip(AudioClip* c);
  float volume() const { return volume_; }
  void SetVolume(float v);
  // Playback speed and pitch together, in [0, 3]; 0 holds the sound in place.
  float pitch() const { return pitch_; }
  void SetPitch(float p);
  bool loop() const { return loop_; }
  void SetLoop(bool on) {
    loop_ = on;
    main_.loop = on;
  }
  bool mute() const { return mute_; }
  void SetMute(bool on) { mute_ = on; }
  // Balance, −1 left … 1 right.
  float panStereo() const { return pan_; }
  void SetPanStereo(float p);
  // Plays the clip each time the source becomes enabled.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  // Starts the main clip from the beginning (restarts it when already playing).
  void Play();
  // Stops the main clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `c` once over whatever is sounding, at volume × volumeScale.
  void PlayOneShot(AudioClip* c, float volumeScale = 1.0f);

  // True while the main clip or any one-shot is sounding (not while paused).
  bool isPlaying() const;
  // Position of the main clip in seconds.
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const { return static_cast<int>(main_.position); }
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  // Called by the mixer with the output rate: renders into `out` (when given) and
  // advances every voice by `frames`, dropping the ones that ended.
  void MixInto(float* out, int frames, int outputRate, float master);

  Ref<AudioClip> clip_;
  float volume_ = 1, pitch_ = 1, pan_ = 0;
  bool loop_ = false, mute_ = false, playOnAwake_ = true;
  AudioVoice main_;
  bool mainPlaying_ = false, paused_ = false;
  std::vector<AudioVoice> oneShots_;
  AudioSystem* system_ = nullptr;  // set while enabled
};

}  // namespace engine
