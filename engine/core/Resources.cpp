/*
 * Holds prefab factories by path for the current Runtime; a lookup builds nothing.
 */
#include "engine/core/Resources.h"

#include "engine/core/Runtime.h"

namespace engine {

Resources& Resources::Instance() { return Runtime::Current().resources(); }

void Resources::RegisterPrefab(const std::string& path, std::function<GameObject*()> build) {
  // Registering a path again frees the old Prefab, so pointers LoadPrefab returned for it end
  // here.
  prefabs_[path] = std::make_unique<Prefab>(Prefab{path, std::move(build)});
}

const Prefab* Resources::LoadPrefab(const std::string& path) const {
  auto it = prefabs_.find(path);
  return it == prefabs_.end() ? nullptr : it->second.get();
}

}  // namespace engine
