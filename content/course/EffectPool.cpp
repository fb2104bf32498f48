/*
 * Builds effect copies up front and lends them out in rotation, so playing an effect needs no new
 * object.
 */
#include "content/course/EffectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"

namespace content::course {

// Tops each holder up to maxCount, counting copies already there. Users are injected last, when
// the copies exist to be requested.
void EffectPool::Start() {
  for (Holder& h : poolObjects) {
    if (!h.prefab) continue;
    for (int i = static_cast<int>(h.pooledObjects.size()); i < h.maxCount; ++i) {
      engine::GameObject* copy = engine::Instantiate(*h.prefab, {0, -100, 0}, {});
      copy->SetActive(false);
      h.pooledObjects.push_back(copy);
    }
  }
  for (auto* user : engine::FindObjectsOfType<GameLogic::IReferenceInjector<GameLogic::IPooler>>(true))
    user->SetMeUp(this);
}

engine::GameObject* EffectPool::GetObjectFromPool(int objectIndex) {
  if (poolObjects.empty()) return nullptr;
  Holder& h = objectIndex >= 0 && static_cast<size_t>(objectIndex) < poolObjects.size()
                  ? poolObjects[static_cast<size_t>(objectIndex)]
                  : poolObjects.front();
  if (h.pooledObjects.empty()) return nullptr;
  // Three copies are served as 1, 2, 0, 1. A copy comes round again even if its last user is still
  // showing it.
  if (++h.counter >= static_cast<int>(h.pooledObjects.size())) h.counter = 0;
  return h.pooledObjects[static_cast<size_t>(h.counter)].get();
}

}  // namespace content::course
