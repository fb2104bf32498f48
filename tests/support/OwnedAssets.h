#pragma once
// Free-standing data assets for tests, made the way the asset database would make them
// (named, then enabled). Declare the holder before the Runtime in a fixture, so the assets
// outlive the scene objects that unregister from them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"

class OwnedAssets {
 public:
  // `configure` sets editor fields before the asset is enabled.
  template <class T, class Configure = void (*)(T&)>
  T* Make(const std::string& name, Configure configure = [](T&) {}) {
    auto a = std::make_unique<T>();
    a->SetName(name);
    configure(*a);
    T* raw = a.get();
    assets_.push_back(std::move(a));
    raw->OnEnable();
    return raw;
  }

 private:
  std::vector<std::unique_ptr<engine::Asset>> assets_;
};
