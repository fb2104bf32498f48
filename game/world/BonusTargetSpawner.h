#pragma once
// Keeps throwing targets into a bonus level: every `spawnFrequency` seconds of game time
// while the game has started, one of the first `numberOfTargets` templates (in an order
// shuffled at start) appears at the spawner. STOP() ends it for good.
//
// Editor wiring: knifeTargets (not empty), gamestarted.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace DataSystem {
class BoolValue;
}

class BonusTargetSpawner : public engine::Component {
 public:
  std::vector<const engine::Prefab*> knifeTargets;
  float spawnFrequency = 0.5f;
  int numberOfTargets = 3;
  bool stopSpawning = false;
  DataSystem::BoolValue* gamestarted = nullptr;
  std::vector<const engine::Prefab*> shuffledTarget;

  void Start() override;
  void Update();
  void STOP() { stopSpawning = true; }

 private:
  float due_ = 0;
};
