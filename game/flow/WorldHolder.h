#pragma once
// Editor data: one world's level pieces; level generation loads these by path.
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Prefab.h"

namespace GameLogic {

class WorldHolder : public engine::Asset {
 public:
  int world_ID = 0;
  std::vector<const engine::Prefab*> targetElements;
  const engine::Prefab* finishCheckPoint = nullptr;
  const engine::Prefab* checkPoint = nullptr;
};

}  // namespace GameLogic
