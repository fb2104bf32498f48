#pragma once
// Keeps the ambient sound across scene loads and follows the sound switch.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioSource;
class MusicPlayer;
}  // namespace engine
namespace DataSystem {
class BoolValue;
}

class PersistMe : public engine::Component {
 public:
  DataSystem::BoolValue* soundOn = nullptr;
  engine::MusicPlayer* blender = nullptr;
  std::vector<engine::AudioSource*> mysources;

  void Awake() override;
  void OnDisable() override;
  void TurnOnAmbience(bool value);

 private:
  engine::Delegate<void(bool)>::Token token_ = 0;
};
