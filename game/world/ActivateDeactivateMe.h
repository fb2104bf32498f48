#pragma once
// Shows `target` (its own visuals, not the object that carries the collider) while it is
// inside an activation volume; `startHidden` hides it until the volume first reaches it.
#include "engine/core/Component.h"
#include "game/world/IActivatable.h"

class ActivateDeactivateMe : public engine::Component, public IActivatable {
 public:
  engine::GameObject* target = nullptr;
  bool startHidden = true;

  void Awake() override;
  void ActivateMe() override;
  void DeactivateMe() override;
};
