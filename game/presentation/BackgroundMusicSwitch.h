#pragma once
// On the music object: keeps it across scene loads and plays `music` (looping, through
// the music player beside it) while the sound setting is on, fading it out when it goes
// off.
//
// Editor wiring: soundON, music.
#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class MusicPlayer;
}  // namespace engine
namespace DataSystem {
class BoolValue;
}

class BackgroundMusicSwitch : public engine::Component {
 public:
  DataSystem::BoolValue* soundON = nullptr;
  engine::AudioClip* music = nullptr;
  float fadeSeconds = 0.5f;

  void Awake() override;
  void OnEnable() override;

 private:
  void Apply(bool on);
  engine::MusicPlayer* player = nullptr;
};
