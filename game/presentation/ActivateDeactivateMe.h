#pragma once
// Children that a trigger activator shows and hides: hidden when it starts, unless an
// activation already came.
#include "engine/core/Component.h"
#include "game/data/IActivatable.h"

class ActivateDeactivateMe : public engine::Component, public IActivatable {
 public:
  void Start() override;
  void ActivateMe() override;
  void DeactivateMe() override;

 private:
  void SetChildren(bool on);
  bool visited = false;
};
