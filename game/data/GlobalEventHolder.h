#pragma once
// The game scene's holder of the global events that connect knife play, scoring and the
// shop, and the offline-reward check: going to the background stores the time under
// "LastPauseGameTime"; coming back after 5 minutes or more, in the menu, raises
// OnGameOffLine with the whole minutes away.
//
// Editor wiring: the eighteen GameEvent fields below.
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "game/data/GameEvent.h"

namespace DataSystem {

class GlobalEventHolder : public engine::Component {
 public:
  static constexpr const char* kPauseTimeKey = "LastPauseGameTime";
  static constexpr int kOfflineMinutes = 5;

  GameEvent* OnTargetCutInform = nullptr;
  GameEvent* OnItargetableRaise = nullptr;
  GameEvent* OnTargetCut = nullptr;
  GameEvent* OnLevelCutPercentage = nullptr;
  GameEvent* OnPopValueRequest = nullptr;
  GameEvent* OnFillUpKnifePlayed = nullptr;
  GameEvent* ProgressionKnifeUnlocked = nullptr;
  GameEvent* OnShopRefresh = nullptr;
  GameEvent* OnBonusWorldReady = nullptr;
  GameEvent* OnTargetCutPositionMultiplierScenario = nullptr;
  GameEvent* OnCheckPointReached = nullptr;
  GameEvent* OnGameSuccess = nullptr;
  GameEvent* OnCoinCollectionStarted = nullptr;
  GameEvent* OnMaxMultiplierReached = nullptr;
  GameEvent* OnLevelGenerated = nullptr;
  GameEvent* OnTargetCutCustomScore = nullptr;
  GameEvent* _DebugOnButtonBinderClicked = nullptr;
  GameEvent* OnGameOffLine = nullptr;
  engine::DateTime quitGameTime = engine::DateTime::Now();

  // The current holder; replaced by each new one, and null once that one goes with its
  // scene so that nothing reaches a destroyed holder.
  static GlobalEventHolder* _aInstance() { return aInstance_.get(); }
  static void Set_aInstance(GlobalEventHolder* h) { aInstance_ = h; }

  GlobalEventHolder() { aInstance_ = this; }
  void Awake() override { aInstance_ = this; }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void PopOfflineReward();

 private:
  void StorePauseTime();
  static inline engine::Ref<GlobalEventHolder> aInstance_;
};

}  // namespace DataSystem
