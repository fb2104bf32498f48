#pragma once
// Builds free-standing value assets the way the asset database would (named, enabled) on a
// fresh runtime and an empty in-memory prefs store.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"

class DataFixture : public ::testing::Test {
 protected:
  DataFixture() { engine::PlayerPrefs::DeleteAll(); }
  ~DataFixture() override { engine::PlayerPrefs::DeleteAll(); }

  template <class T>
  T* Make(const std::string& name, bool savable = false) {
    auto a = std::make_unique<T>();
    a->SetName(name);
    a->savable = savable;
    T* raw = a.get();
    owned_.push_back(std::move(a));
    raw->OnEnable();
    return raw;
  }
  template <class T>
  T* MakeAsset(const std::string& name) {
    auto a = std::make_unique<T>();
    a->SetName(name);
    T* raw = a.get();
    owned_.push_back(std::move(a));
    raw->OnEnable();
    return raw;
  }

  // Declared first so they outlive the runtime: listeners unregister from their events
  // when the runtime destroys the scene objects.
  std::vector<std::unique_ptr<engine::Asset>> owned_;
  engine::Runtime rt;
};
