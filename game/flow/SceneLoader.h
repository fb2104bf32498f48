#pragma once
#include "engine/core/Component.h"

// Adds the game scene beside the scenes already loaded, when created.
class SceneLoader : public engine::Component {
 public:
  void Awake() override;
};
