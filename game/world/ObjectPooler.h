#pragma once
// The scene's pool of effect copies. When it starts, every effect template of
// `gameParticles` not already listed by hand gets a holder of 10 copies; each holder then
// makes its inactive copies (at (0, -100, 0)), and every IReferenceInjector<IPooler> in
// the scene is handed this pooler. Pool indexes: the hand-listed holders first, then the
// effect templates in their order. Copies are handed out in rotation and never leave.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/data/IPooler.h"

class GameParticlesHolder;

namespace GameLogic {

struct PoolObjectHolder {
  const engine::Prefab* prefab = nullptr;
  int maxCount = 10;
  // The copy last handed out.
  int counter = 0;

  void Initialize();
  bool initialized() const { return initialized_; }
  engine::GameObject* Next();
  const std::vector<engine::Ref<engine::GameObject>>& pooledObjects() const { return pooledObjects_; }

 private:
  std::vector<engine::Ref<engine::GameObject>> pooledObjects_;
  bool initialized_ = false;
};

class ObjectPooler : public engine::Component, public IPooler {
 public:
  std::vector<PoolObjectHolder> poolObjects;
  GameParticlesHolder* gameParticles = nullptr;
  static inline engine::Ref<ObjectPooler> _aIns;

  void Awake() override;
  void Start() override;
  engine::GameObject* GetObjectFromPool(int objectIndex) override;
};

}  // namespace GameLogic
