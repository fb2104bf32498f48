#pragma once
// Destroys its object `timer` seconds (game time) after each time it is enabled.
#include "engine/core/Component.h"

class DestroyAfter : public engine::Component {
 public:
  float timer = 5;

  void OnEnable() override;
};
