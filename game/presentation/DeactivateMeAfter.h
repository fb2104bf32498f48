#pragma once
// Deactivates its object `timer` seconds (game time) after each time it is enabled.
#include "engine/core/Component.h"

class DeactivateMeAfter : public engine::Component {
 public:
  float timer = 1;

  void OnEnable() override;
};
