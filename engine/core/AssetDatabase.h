#pragma once
// The editor's data assets: plain objects created once per process (per Runtime) on first
// use and enabled then, before the components of the scene that asked for them. Content
// registers a factory per asset under its path ("GameSettings/Worlds/BonusWorld"); the
// asset's name is the last path segment.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
 public:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
};

class AssetDatabase {
 public:
  using Factory = std::function<std::unique_ptr<Asset>()>;
  ~AssetDatabase();

  static AssetDatabase& Instance();

  void Register(const std::string& path, Factory factory);
  template <class T, class... A>
  void Register(const std::string& path, A... args) {
    Register(path, [args...]() -> std::unique_ptr<Asset> { return std::make_unique<T>(args...); });
  }
  bool IsRegistered(const std::string& pathOrName) const;

  // Loads (creating and enabling on first use) by path or by name; null when unknown.
  Asset* Load(const std::string& pathOrName);
  template <class T>
  T* Get(const std::string& pathOrName) {
    return dynamic_cast<T*>(Load(pathOrName));
  }
  // Every registered asset, loading them all, in registration order.
  std::vector<Asset*> LoadAll();
  // Assets loaded so far, in load order.
  const std::vector<Asset*>& loaded() const { return loadOrder_; }
  template <class T>
  std::vector<T*> LoadAllOfType() {
    std::vector<T*> out;
    for (Asset* a : LoadAll())
      if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
    return out;
  }

 private:
  struct Entry {
    std::string path;
    Factory factory;
    std::unique_ptr<Asset> instance;
  };
  const Entry* FindEntry(const std::string& pathOrName) const;
  std::vector<std::unique_ptr<Entry>> entries_;
  // Hashed: a game scene load looks up a few thousand assets by path or name.
  std::unordered_map<std::string, Entry*> byPath_;
  std::unordered_map<std::string, Entry*> byName_;
  std::vector<Asset*> loadOrder_;
};

}  // namespace engine
