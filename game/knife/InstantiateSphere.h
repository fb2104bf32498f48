#pragma once
// Drops a sphere into the scene from a fixed point.
#include "engine/core/Component.h"

namespace engine {
struct Prefab;
}

class InstantiateSphere : public engine::Component {
 public:
  const engine::Prefab* sphere = nullptr;
  void InstantiateSphereNow();
};
