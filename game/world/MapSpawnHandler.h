#pragma once
// Lays out the background scenery of the current world when it starts: `pilonsToSpawn`
// slabs stepping up and away, starting with the current world's holder and moving on to
// the next worlds' holders, all showing the same variant (the world count so far).
//
// Editor wiring: currentWorld, playerLevel, worldChangeInterval, worldLevel (may be none),
// allMaps (not empty; every holder has a slab for each variant), the offsets.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/ResponseList.h"

namespace DataSystem {
class IntValue;
}
namespace engine {
class TextBase;
}

struct MapsSlabsHolder {
  std::string Name;
  std::vector<const engine::Prefab*> mapSlab;
};

class MapSpawnHandler : public engine::Component {
 public:
  engine::ResponseList<> OnMapSpawned;
  DataSystem::IntValue* currentWorld = nullptr;
  DataSystem::IntValue* playerLevel = nullptr;
  DataSystem::IntValue* worldChangeInterval = nullptr;
  engine::TextBase* worldLevel = nullptr;
  std::vector<engine::GameObject*> currentWorlds;
  // Place map slabs in this object.
  std::vector<MapsSlabsHolder> allMaps;
  float yHeightOffset = 0;
  float zDistancetOffset = 0;
  int pilonsToSpawn = 3;

  void Start() override;
};
