#pragma once
// The scene's pool of effect copies: when it starts it builds `maxCount` inactive copies
// of each template (at (0, -100, 0)) and hands itself to every IReferenceInjector<IPooler>
// in the scene. A request rotates through a holder's copies: the first request to a
// fresh holder returns copy 1 and copy 0 comes last in each cycle; an index past the last
// holder is served by the first.
#include <vector>

#include "engine/core/Component.h"
#include "game/data/IPooler.h"

namespace engine {
struct Prefab;
}

namespace content::course {

class EffectPool : public engine::Component, public GameLogic::IPooler {
 public:
  struct Holder {
    const engine::Prefab* prefab = nullptr;
    int maxCount = 10;
    int counter = 0;
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;
  };
  std::vector<Holder> poolObjects;

  void Start() override;
  engine::GameObject* GetObjectFromPool(int objectIndex) override;
};

}  // namespace content::course
