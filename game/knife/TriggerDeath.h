#pragma once
// A death volume, used up by the first collider of any kind that enters it; if that is
// the knife, the knife dies.
#include "engine/core/Component.h"

class TriggerDeath : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  bool Used() const { return used; }

 private:
  bool used = false;
};
