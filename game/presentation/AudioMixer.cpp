/*
 * Turns sound ids into one-shot clips and keeps two running numbers for them: how far the current
 * series has come, which sets the pitch, and which source plays next. Awake silences the sources,
 * and Start then applies the sound setting and listens for its changes. PlaySound does nothing
 * while the setting is off.
 */
#include "game/presentation/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/data/BoolValue.h"
#include "game/presentation/SoundClipsHolder.h"
#include "game/util/Utility.h"

namespace {
constexpr const char* kSeriesReset = "ResetSeries";
constexpr float kSeriesGap = 0.6f;
constexpr float kPitchJitter = 0.2f;
}  // namespace

float AudioMixer::BasePitch(int inSeries, int maxCutsToMaxPitch) {
  // Without a positive maximum there is no range to map, so the pitch stays at 1.
  if (maxCutsToMaxPitch <= 0) return 1;
  // With a maximum of 10, a count of 0 gives 1, 5 gives 1.5, and 10 or more gives 2.
  const int n = std::clamp(inSeries, 0, maxCutsToMaxPitch);
  return Utility::RemapValues(0, static_cast<float>(maxCutsToMaxPitch), 1, 2, static_cast<float>(n));
}

void AudioMixer::Awake() {
  for (engine::AudioSource* s : sources) {
    if (!s) continue;
    s->Stop();
    s->SetEnabled(false);
  }
}

void AudioMixer::Start() {
  if (!soundON) engine::Debug::LogError("AudioMixer (" + gameObject().name() + "): soundON is not set");
  if (!audioClips) engine::Debug::LogError("AudioMixer (" + gameObject().name() + "): audioClips is not set");
  if (sources.empty()) engine::Debug::LogError("AudioMixer (" + gameObject().name() + "): no sources");
  if (soundON) Listen(soundON->MyValueChanged, [this](bool) { ApplySetting(); });
  Listen(engine::Input::Instance().onFingerDown, [this](const engine::Finger&) { counter_ = 0; });
  ApplySetting();
}

// An unset setting counts as off.
bool AudioMixer::SoundOn() const { return soundON && soundON->MyValue(); }

void AudioMixer::ApplySetting() {
  const bool on = SoundOn();
  for (engine::AudioSource* s : sources) {
    if (!s) continue;
    if (on) {
      s->SetEnabled(true);
      s->Play();
      s->SetVolume(volume);
    } else {
      s->Stop();
      s->SetEnabled(false);
    }
  }
}

void AudioMixer::PlaySound(int soundID) {
  if (!SoundOn() || sources.empty() || !audioClips) return;
  if (soundID < 0 || static_cast<size_t>(soundID) >= audioClips->allClips.size()) {
    engine::Debug::LogWarning("AudioMixer: no clip for sound " + std::to_string(soundID));
    return;
  }
  // Cancelled only once the request is accepted, so a bad id does not prolong a series.
  CancelInvoke(kSeriesReset);
  engine::AudioSource* source = sources[static_cast<size_t>(sourcesCounter_)];
  if (source) {
    source->SetPitch(BasePitch(counter_, maxCutsToMaxPitch) +
                     engine::Random::Range(-kPitchJitter, kPitchJitter));
    source->PlayOneShot(audioClips->allClips[static_cast<size_t>(soundID)]);
  }
  ++counter_;
  // With four sources the turn goes 0, 1, 2, 0; with one or two it stays at 0.
  if (++sourcesCounter_ >= static_cast<int>(sources.size()) - 1) sourcesCounter_ = 0;
  // Scheduled afresh by each sound, so the gap is measured from the latest one.
  Invoke(kSeriesReset, kSeriesGap, [this] { counter_ = 0; });
}
