#pragma once
// Shows one of two level endings by their switches, the first winning; hides nothing.
// Editor wiring: `abTest1`, `abTest2` (the ending objects), `abTest1Condition`,
// `abTest2Condition`; OnCheckABTest answers ONAbSetupDone.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/BoolValue.h"

class EndsABTestCheck : public engine::Component {
 public:
  engine::Ref<engine::GameObject> abTest1;
  engine::Ref<engine::GameObject> abTest2;
  DataSystem::BoolValue* abTest1Condition = nullptr;
  DataSystem::BoolValue* abTest2Condition = nullptr;

  void OnCheckABTest() {
    if (abTest1Condition && abTest1Condition->Value) {
      if (abTest1) abTest1->SetActive(true);
    } else if (abTest2Condition && abTest2Condition->Value) {
      if (abTest2) abTest2->SetActive(true);
    }
  }
};
