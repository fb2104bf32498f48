/*
 * Gives a score test a fresh small world: value assets, events found by name, a holder whose
 * global events are those same assets, and a runtime that moves on when Frames is called. A test
 * builds its components on top, hands them the assets, steps time and reads the results back from
 * the assets. Preferences and the GlobalDate statics outlive a single test, so they are reset both
 * before and after it.
 */
#pragma once
// The level's totals and global events for the score tests: the value assets and events a
// scene's editor wiring would hand to the score components, a global event holder, and a
// runtime on virtual time. Assets are declared before the runtime so they outlive it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/data/BoolValue.h"
#include "game/data/FloatValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"
#include "tests/support/OwnedAssets.h"

namespace score_test {

class ScoreFixture : public ::testing::Test {
 protected:
  ScoreFixture() {
    engine::PlayerPrefs::DeleteAll();
    GlobalDate::isChallengeMode = false;
    GlobalDate::channel.clear();
    mainScore = Int("MainScore");
    inGameScore = Int("InGameScore");
    extraScore = Int("ExtraScore");
    challengeScore = Int("ChallengeScore");
    currentCuts = Int("CurrentCuts");
    multiplier = Int("Multiplier");
    multiplier->SetMyValue(1);
    bonus = Bool("BonusLevelActive");
    rt = std::make_unique<engine::Runtime>();
    auto* g = engine::GameObject::Create("GlobalEventHolder")->AddComponent<DataSystem::GlobalEventHolder>();
    // The table pairs the address of a holder field with an event name, so the loop body writes
    // into the holder itself. Because the value comes from Event, a test that later asks for
    // "OnGameSuccess" gets the very asset the holder has.
    for (auto [field, name] : std::vector<std::pair<DataSystem::GameEvent**, const char*>>{
             {&g->OnPopValueRequest, "OnPopValueRequest"},
             {&g->OnGameSuccess, "OnGameSuccess"},
             {&g->OnCoinCollectionStarted, "OnCoinCollectionStarted"},
             {&g->OnMaxMultiplierReached, "OnMaxMultiplierReached"},
             {&g->OnLevelCutPercentage, "OnLevelCutPercentage"}})
      *field = Event(name);
    holder = g;
  }
  ~ScoreFixture() override {
    // The runtime goes first, while assets, events and subscriptions still exist for whatever its
    // objects do on teardown. Clearing the statics and preferences afterwards also wipes anything
    // written during that teardown.
    rt.reset();
    GlobalDate::isChallengeMode = false;
    GlobalDate::channel.clear();
    GlobalDate::gameState = GlobalDate::GameState::NONE;
    engine::PlayerPrefs::DeleteAll();
  }

  DataSystem::IntValue* Int(const std::string& n) { return owned_.Make<DataSystem::IntValue>(n); }
  DataSystem::BoolValue* Bool(const std::string& n) { return owned_.Make<DataSystem::BoolValue>(n); }
  DataSystem::FloatValue* Float(const std::string& n) { return owned_.Make<DataSystem::FloatValue>(n); }
  DataSystem::GameEvent* Event(const std::string& n) {
    // A new name starts as a null pointer, which the next line fills; later calls with that name
    // return the same event.
    auto& e = events_[n];
    if (!e) e = owned_.Make<DataSystem::GameEvent>(n);
    return e;
  }
  // Counts the raises of a global event by name.
  int* Count(const std::string& n) {
    // The counter is shared by counters_ and the callback, so the raw pointer given to the test
    // stays valid until the fixture is destroyed.
    auto counter = std::make_shared<int>(0);
    counters_.push_back(counter);
    subs_.push_back(Event(n)->OnRaiseEmpty.Subscribe([counter] { ++*counter; }));
    return counter.get();
  }
  void Frames(int n, float dt = 1 / 60.f) {
    for (int i = 0; i < n; ++i) rt->Frame(dt);
  }

  OwnedAssets owned_;
  std::map<std::string, DataSystem::GameEvent*> events_;
  std::vector<std::shared_ptr<int>> counters_;
  std::vector<engine::Subscription> subs_;
  DataSystem::IntValue *mainScore, *inGameScore, *extraScore, *challengeScore, *currentCuts, *multiplier;
  DataSystem::BoolValue* bonus;
  DataSystem::GlobalEventHolder* holder = nullptr;
  std::unique_ptr<engine::Runtime> rt;
};

}  // namespace score_test
