#pragma once
// Shows or hides its own object by a switch, with an optional second switch that
// overrides the outcome when it is on.
// Editor wiring: `abTest`, `secondTest` (may be unset), `actionOnSecondTest`,
// `disableMeOnThisTest`; OnAbSetup answers ONAbSetupDone.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/BoolValue.h"

class CheckMyAbTest : public engine::Component {
 public:
  DataSystem::BoolValue* abTest = nullptr;
  DataSystem::BoolValue* secondTest = nullptr;
  bool actionOnSecondTest = false;
  bool disableMeOnThisTest = false;

  void OnAbSetup() {
    bool active = abTest && abTest->Value && !disableMeOnThisTest;
    if (secondTest && secondTest->Value) active = actionOnSecondTest;
    gameObject().SetActive(active);
  }
};
