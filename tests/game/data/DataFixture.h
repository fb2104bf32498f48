#pragma once
// Builds free-standing value assets the way the asset database would (named, enabled) on a
// fresh runtime and an empty in-memory prefs store.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "tests/support/OwnedAssets.h"

class DataFixture : public ::testing::Test {
 protected:
  DataFixture() { engine::PlayerPrefs::DeleteAll(); }
  ~DataFixture() override { engine::PlayerPrefs::DeleteAll(); }

  template <class T>
  T* Make(const std::string& name, bool savable = false) {
    return owned_.Make<T>(name, [savable](T& a) { a.savable = savable; });
  }
  template <class T>
  T* MakeAsset(const std::string& name) {
    return owned_.Make<T>(name);
  }

  // Declared first so they outlive the runtime: listeners unregister from their events
  // when the runtime destroys the scene objects.
  OwnedAssets owned_;
  engine::Runtime rt;
};
