#pragma once
// Loading by path: assets from the AssetDatabase and prefabs registered here.
#include <map>
#include <memory>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Prefab.h"

namespace engine {

class Resources {
 public:
  static Resources& Instance();

  void RegisterPrefab(const std::string& path, std::function<GameObject*()> build);
  // Null when no prefab has that path.
  const Prefab* LoadPrefab(const std::string& path) const;
  bool HasPrefab(const std::string& path) const { return prefabs_.count(path) != 0; }

  // An asset or, for T = Prefab, a prefab.
  template <class T>
  static T* Load(const std::string& path) {
    if constexpr (std::is_same_v<T, Prefab>) {
      return const_cast<Prefab*>(Instance().LoadPrefab(path));
    } else {
      return AssetDatabase::Instance().Get<T>(path);
    }
  }

 private:
  std::map<std::string, std::unique_ptr<Prefab>> prefabs_;
};

}  // namespace engine
