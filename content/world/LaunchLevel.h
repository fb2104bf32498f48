#pragma once
// Runs in the game scene after the data center has loaded the saves: a level asked for on
// the command line replaces the stored one once (and is stored, as if the player had
// reached it), and the seed of the piece choice ("LevelSeed") follows the run's seed and
// the level, so a seed and a level give one course.
#include "engine/core/Component.h"

namespace content::world {

class LaunchLevel : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace content::world
