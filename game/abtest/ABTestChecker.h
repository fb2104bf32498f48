#pragma once
// Shows scene objects when a test passes; never hides them.
// Editor wiring: `test`, `objectsToActivate`; CheckMyTest answers ONAbSetupDone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/ABTest.h"

class ABTestChecker : public engine::Component {
 public:
  ABTest* test = nullptr;
  std::vector<engine::Ref<engine::GameObject>> objectsToActivate;

  void CheckMyTest() {
    if (!test || !test->CheckABTestPass()) return;
    for (auto& o : objectsToActivate)
      if (o) o->SetActive(true);
  }
};
