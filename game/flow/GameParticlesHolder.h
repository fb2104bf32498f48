#pragma once
// Editor data: the particle-effect templates of the course.
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Prefab.h"

class GameParticlesHolder : public engine::Asset {
 public:
  std::vector<const engine::Prefab*> particles;
};
