#pragma once
// Plays the sound requests of the scene: the clip with the requested id, on its sources
// in turn (the last source is kept for what it holds, never for requests), with a pitch
// that rises over a quick series: 1 for the first sound, then linearly to 2 at
// maxCutsToMaxPitch sounds, each ±0.2 at random. A series ends 0.6 s after its last sound
// or when a finger goes down. With the sound setting off nothing plays and every source
// stays stopped; switching it on starts every source at `volume`.
//
// Editor wiring: soundON, sources, audioClips, volume, maxCutsToMaxPitch.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}
namespace DataSystem {
class BoolValue;
}
class SoundClipsHolder;

class AudioMixer : public engine::Component {
 public:
  DataSystem::BoolValue* soundON = nullptr;
  std::vector<engine::AudioSource*> sources;
  SoundClipsHolder* audioClips = nullptr;
  float volume = 1;
  int maxCutsToMaxPitch = 10;

  void Awake() override;
  void Start() override;
  void PlaySound(int soundID);

  int counter() const { return counter_; }
  int sourcesCounter() const { return sourcesCounter_; }
  // The pitch a sound gets before the random part, `inSeries` sounds into a series.
  static float BasePitch(int inSeries, int maxCutsToMaxPitch);

 private:
  void ApplySetting();
  bool SoundOn() const;

  int counter_ = 0;
  int sourcesCounter_ = 0;
};
