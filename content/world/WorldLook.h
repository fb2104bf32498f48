#pragma once
// Answers the course's generation: the sky and fog of the world it was built in, and the
// in-run progress from the start plank to the finish (the tracker's routine started).
#include "engine/core/Component.h"

class ProgressionTracker;

namespace content::world {

class WorldLook : public engine::Component {
 public:
  ProgressionTracker* tracker = nullptr;

  void OnLevelGenerated();
};

}  // namespace content::world
