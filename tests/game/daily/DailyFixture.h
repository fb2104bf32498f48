#pragma once
// A menu scene's worth of daily-feature support: a fresh store, the ad manager on the SDK
// simulator, the coin balance, a wall clock set to a known time, and the scene in MENU.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/WallClock.h"
#include "engine/sdk/SdkSimulator.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"
#include "tests/support/OwnedAssets.h"

class DailyFixture : public ::testing::Test {
 protected:
  DailyFixture() {
    sim().Reset();
    engine::PlayerPrefs::DeleteAll();
    SetClock("2026-12-23T10:00:00");
    GlobalDate::gameState = GlobalDate::GameState::MENU;
    GlobalDate::channel = "default";
    ads = engine::GameObject::Create("NativeAdManger")->AddComponent<NativeAdManger>();
    mainScore =
        owned_.Make<DataSystem::IntValue>("MainScore", [](DataSystem::IntValue& v) { v.savable = true; });
  }
  ~DailyFixture() override {
    sim().Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::WallClock::UseSystemClock();
    GlobalDate::gameState = GlobalDate::GameState::NONE;
    GlobalDate::channel.clear();
    GlobalDate::isChallengeMode = false;
  }
  static engine::sdk::SdkSimulator& sim() { return engine::sdk::Sdk::Simulator(); }
  static void SetClock(const std::string& iso) {
    engine::DateTime t;
    ASSERT_TRUE(engine::DateTime::TryParse(iso, t)) << iso;
    engine::WallClock::Set(t);
  }
  int Coins() { return mainScore->MyValue(); }
  void Frames(int n = 2) {
    for (int i = 0; i < n; ++i) rt.Frame(1 / 60.f);
  }

  OwnedAssets owned_;
  engine::Runtime rt;
  engine::sdk::SdkSystem sdk{rt};
  NativeAdManger* ads = nullptr;
  DataSystem::IntValue* mainScore = nullptr;
};
