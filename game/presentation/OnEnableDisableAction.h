#pragma once
// Relays activation: OnEnableAction each time it is enabled and once more when it starts
// (so twice on the first activation), OnDisableAction each time it is disabled.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"

class OnEnableDisableAction : public engine::Component {
 public:
  engine::ResponseList<> OnEnableAction;
  engine::ResponseList<> OnDisableAction;

  void OnEnable() override { OnEnableAction.Invoke(); }
  void Start() override { OnEnableAction.Invoke(); }
  void OnDisable() override { OnDisableAction.Invoke(); }
};
