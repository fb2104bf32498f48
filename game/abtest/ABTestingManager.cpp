/*
 * Copies the flags of the remote settings record into the wired A/B tests, forcing four of them
 * on, as one step of the startup chain. OnInitialized applies the flags, saves, continues the
 * chain and raises the event, in that order. Separately, CheckConnectivity starts a coroutine that
 * sends one HTTP request and waits for its callback to fill a shared result.
 */
#include "game/abtest/ABTestingManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/HttpGet.h"
#include "game/abtest/RemoteConfigLoader.h"

namespace QuilloManagers {

namespace {
void Apply(ABTest* test, bool remoteValue) {
  if (test) test->RemoteActivation(remoteValue);
}
}  // namespace

// The tests must be set before the save, or the old switches would be stored. A missing data
// center is only logged: the chain still continues and the event is still raised.
void ABTestingManager::OnInitialized(std::function<void()> onInitialiezd) {
  dc = engine::FindObjectOfType<DataSystem::DataCenter>();
  CohortReader();
  if (dc)
    dc->SaveUsingSaveDataHolder();
  else
    engine::Debug::LogError("ABTestingManager: no data center in the loaded scenes; switches not saved");
  if (onInitialiezd) onInitialiezd();
  if (ONAbSetupDone) ONAbSetupDone->RaiseEmpty();
}

// Takes the record as it stands at this moment; settings that arrive later need another call.
void ABTestingManager::CohortReader() { CohortReader(RemoteConfigLoader::RemoteSettings); }

// UseInterstitial and UseEnemyObstacles are not touched here, so they keep their current values.
void ABTestingManager::CohortReader(const Tarvex::RemoteConfigSettings& S) {
  Apply(UseBonusLevel, S.useBonusLevel);
  Apply(UseBaseEnd, S.useBaseEnd);
  Apply(UseBaseEndMoneyMultiplier, S.useBaseEndMoneyMultiplier);
  Apply(UseSpinWheelEnd, S.useSpinnWheelEnd);
  Apply(UseFSOnRestart, S.useFSOnRestart);
  Apply(UseCutPercentageProgressionUnlock, S.useCutProgression);
  Apply(UseCoins, S.useCoins);
  Apply(UseCutMultiplier, S.useCutMultiplier);
  Apply(UseMap, S.useMap);
  Apply(UseMeterRW, S.useMeterRw);
  // Always on whatever the remote record says.
  Apply(UseShop, true);
  Apply(UseVerticalityABTest, true);
  Apply(UseZonning, true);
  Apply(UseExtraLifeRW, true);
}

void ABTestingManager::CheckConnectivity() {
  StartCoroutine(CheckInternetConnection([](bool available) {
    engine::Debug::Log(available ? "Internet Available!" : "Internet Not Available");
  }));
}

engine::Routine ABTestingManager::CheckInternetConnection(std::function<void(bool)> action) {
  // Shared with the callback: the routine may be stopped before the answer arrives.
  auto result = std::make_shared<std::optional<bool>>();
  const uint64_t id = engine::HttpGet::Send(
      connectivityUrl, [result](const engine::HttpResponse& r) { *result = r.completed && r.error.empty(); });
  (void)id;
  // The predicate holds a plain pointer: the frame keeps `result` alive while it waits.
  const std::optional<bool>* answer = result.get();
  // Waits for an answer of either kind: a stored false also has a value and ends the wait.
  co_await engine::WaitUntil{[answer] { return answer->has_value(); }};
  if (!**result) {
    engine::Debug::Log("Error");
    if (action) action(false);
  } else {
    engine::Debug::Log("Success");
    if (action) action(true);
  }
}

}  // namespace QuilloManagers
