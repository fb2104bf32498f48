#pragma once
// Creates the background music once: when it starts and the scene has no music player
// yet, the template is created at (0, -400, 0).
//
// Editor wiring: BackgroundMusic.
#include "engine/core/Component.h"

namespace engine {
struct Prefab;
}

class BackGroundMusicInitializer : public engine::Component {
 public:
  const engine::Prefab* BackgroundMusic = nullptr;

  void Start() override;
};
