#pragma once
// The initialisation chain's A/B step: applies the remote settings to the tests, saves the
// switches, lets the chain advance, then raises ONAbSetupDone (so its listeners run after
// the rest of the chain has gone as far as it can without waiting).
//
// Editor wiring: `order`, `ONAbSetupDone`, the sixteen tests, `useDebugPannel`, `Name`,
// and `connectivityUrl` (the address the connectivity check probes).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/abtest/RemoteConfigSettings.h"
#include "game/data/ABTest.h"
#include "game/data/BoolValue.h"
#include "game/data/DataCenter.h"
#include "game/data/GameEvent.h"
#include "game/data/IInitializable.h"

namespace QuilloManagers {

class ABTestingManager : public engine::Component, public IInitializable {
 public:
  int order = 0;
  DataSystem::GameEvent* ONAbSetupDone = nullptr;
  ABTest* UseBaseEnd = nullptr;
  ABTest* UseVerticalityABTest = nullptr;
  ABTest* UseZonning = nullptr;
  ABTest* UseExtraLifeRW = nullptr;
  ABTest* UseInterstitial = nullptr;
  ABTest* UseShop = nullptr;
  ABTest* UseSpinWheelEnd = nullptr;
  ABTest* UseBaseEndMoneyMultiplier = nullptr;
  ABTest* UseEnemyObstacles = nullptr;
  ABTest* UseCutPercentageProgressionUnlock = nullptr;
  ABTest* UseFSOnRestart = nullptr;
  ABTest* UseBonusLevel = nullptr;
  ABTest* UseCoins = nullptr;
  ABTest* UseCutMultiplier = nullptr;
  ABTest* UseMap = nullptr;
  ABTest* UseMeterRW = nullptr;
  DataSystem::BoolValue* useDebugPannel = nullptr;
  DataSystem::DataCenter* dc = nullptr;
  std::string Name = "ABTestingManager";
  // Any public site reachable by plain HTTP; a setting so tests can use a local server.
  std::string connectivityUrl = "http://www.baidu.com/";

  // IInitializable
  std::string myName() const override { return Name; }
  int InitOrder() const override { return order; }
  void SetInitOrder(int o) override { order = o; }
  void OnInitialized(std::function<void()> onInitialiezd) override;
  engine::GameObject* GetMyGameObject() override { return &gameObject(); }
  std::string GetScriptName() const override { return "ABTestingManager"; }

  // Applies the loader's current remote settings.
  void CohortReader();
  void CohortReader(const Tarvex::RemoteConfigSettings& S);

  void CheckConnectivity();
  engine::Routine CheckInternetConnection(std::function<void(bool)> action);
};

}  // namespace QuilloManagers
