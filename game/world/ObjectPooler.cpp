/*
 * Builds holders of ready-made copies and serves them by index. Start completes the holder list,
 * fills each holder and only then announces the pooler to its injectors; GetObjectFromPool
 * afterwards picks a holder and lets Next rotate through it.
 */
#include "game/world/ObjectPooler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/flow/GameParticlesHolder.h"

namespace GameLogic {

void PoolObjectHolder::Initialize() {
  // The flag is set before the prefab check, so a holder without a prefab logs once and stays
  // empty.
  if (initialized_) return;
  initialized_ = true;
  if (!prefab) {
    engine::Debug::LogError("ObjectPooler: a pool holder has no prefab");
    return;
  }
  for (int i = 0; i < maxCount; ++i) {
    engine::GameObject* copy = engine::Instantiate(*prefab, {0, -100, 0}, engine::Quaternion::identity());
    if (!copy) continue;
    copy->SetActive(false);
    pooledObjects_.emplace_back(copy);
  }
}

engine::GameObject* PoolObjectHolder::Next() {
  if (pooledObjects_.empty()) return nullptr;
  // The counter advances before the read: a fresh pool of 10 gives copies 1 to 9, then 0. A copy
  // still in use is handed out again once the rotation returns to it.
  counter += 1;
  if (counter >= static_cast<int>(pooledObjects_.size())) counter = 0;
  return pooledObjects_[static_cast<size_t>(counter)].get();
}

void ObjectPooler::Awake() { _aIns = this; }

void ObjectPooler::Start() {
  if (gameParticles) {
    for (const engine::Prefab* p : gameParticles->particles) {
      const bool listed = std::any_of(poolObjects.begin(), poolObjects.end(),
                                      [p](const PoolObjectHolder& h) { return h.prefab == p; });
      // The scan includes holders added by this loop, so a template listed twice gets one holder
      // and the repeat takes no index.
      if (listed) continue;
      PoolObjectHolder holder;
      holder.prefab = p;
      holder.maxCount = 10;
      poolObjects.push_back(std::move(holder));
    }
  }
  // Filling comes before injection, so an injector can already draw copies inside SetMeUp.
  for (PoolObjectHolder& h : poolObjects) h.Initialize();
  for (auto* injector : engine::FindObjectsOfType<IReferenceInjector<IPooler>>(true)) injector->SetMeUp(this);
}

engine::GameObject* ObjectPooler::GetObjectFromPool(int objectIndex) {
  if (poolObjects.empty()) return nullptr;
  // An index out of range falls back to the first holder.
  if (objectIndex < 0 || objectIndex >= static_cast<int>(poolObjects.size())) objectIndex = 0;
  return poolObjects[static_cast<size_t>(objectIndex)].Next();
}

}  // namespace GameLogic
