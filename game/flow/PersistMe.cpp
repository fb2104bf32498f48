/*
 * Keeps the whole root object alive across scene loads and switches the audio sources and blender
 * with soundOn.
 */
#include "game/flow/PersistMe.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicPlayer.h"
#include "game/data/BoolValue.h"

void PersistMe::Awake() {
  engine::DontDestroyOnLoad(&transform().root()->gameObject());
  if (!Require(soundOn, "soundOn")) return;
  // The token is kept because OnDisable needs it to remove this callback, which captures this.
  token_ = soundOn->MyValueChanged.Add([this](bool v) { TurnOnAmbience(v); });
  // Applies the current setting, since the callback reports only later changes.
  TurnOnAmbience(soundOn->Value);
}

void PersistMe::OnDisable() {
  if (soundOn && token_) soundOn->MyValueChanged.Remove(token_);
  token_ = 0;
}

void PersistMe::TurnOnAmbience(bool value) {
  for (engine::AudioSource* source : mysources) {
    if (!source) continue;
    source->SetEnabled(value);
    if (value) {
      source->Play();
    } else {
      source->Stop();
    }
  }
  if (blender) blender->SetEnabled(value);
}
