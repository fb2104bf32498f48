#pragma once
// A remotely switched feature test over a set of shared switches. The three lists are
// index-aligned: abTests[i] must hold criteria[i] for the test to pass; deactivating it
// clears abTests[i] only where deactivationEffect[i] is set. Lists authored shorter than
// they should be are read only as far as they reach.
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "game/data/BoolValue.h"

class ABTest : public engine::Asset {
 public:
  std::vector<bool> criteria;
  std::vector<bool> deactivationEffect;
  std::vector<DataSystem::BoolValue*> abTests;

  bool CheckABTestPass() const;
  void ActivateThisTest();
  void DeactivateThisTest();
  void RemoteActivation(bool remoteValue);
};
