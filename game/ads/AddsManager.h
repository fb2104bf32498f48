/*
 * Declares the component the game calls to show ads. Its values and events are raw pointers
 * assigned from outside and not owned, and the code tests them for null before use. Request
 * methods open an ad; methods taking a watched flag receive the result and turn it into an event,
 * a scene reload or a delayed reward.
 */
#pragma once
// The publisher SDK's ads (banner, cross-promotion, interstitial, rewarded video) turned
// into game events.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace DataSystem {
// Forward declarations are enough because the header only stores pointers; the source file
// includes the full types.
class BoolValue;
class GameEvent;
class IntValue;
class RestartScriptableObject;
}  // namespace DataSystem

namespace QuilloManagers {

class AddsManager : public engine::Component {
 public:
  DataSystem::BoolValue* UseInterstitial = nullptr;
  // Read only by ShowRewardedAdExtraLife; the other rewarded requests ignore it.
  DataSystem::BoolValue* UseRewardVideo = nullptr;
  DataSystem::GameEvent* OnRestartRequested = nullptr;
  DataSystem::GameEvent* OnGetExtraMoneyPlayed = nullptr;
  DataSystem::GameEvent* OnGetExtraThrowPlayed = nullptr;
  DataSystem::GameEvent* OnDoubleMoneyPlayed = nullptr;
  DataSystem::GameEvent* OnInterstitialCompleted = nullptr;
  // When null, an unwatched video leaves the current scene as it is.
  DataSystem::RestartScriptableObject* restartScene = nullptr;
  DataSystem::IntValue* playerLevel = nullptr;
  // True from the success interstitial's request until its completion.
  DataSystem::BoolValue* interstitialPlayRequested = nullptr;

  void Start() override;
  void ShowBanner();
  void HideBanner();
  void ShowCrossPromo();
  void HideCrossPromo();
  void OnGameSuccess();
  void OnGameFailed() {}
  void OnCheckPointReached() {}
  // Answers without asking any ad service.
  bool CheckRWAvailability() { return true; }
  void ShowRWGetExtraThrow();
  void GetExtraThrowVideoCompleted(bool value);
  void GetDoubleMoney(bool value);
  void ShowRWGetExtraMoney();
  void ShowInterstitial();
  void ShowInterstitialOnRestart();
  void InterstitialComplete();
  void OnAddShown(bool value);
  void OnRewardedVideoShown(const std::string& namePlace);
  void TestRequest(const std::string&) {}
  void FillUpKnifeUnlock(bool value);
  void ShowRewardedAd(const std::string& addName);
  void DirectShowADD(std::function<void(bool)> myMethod, const std::string& addName);
  void ShowRewardedAdExtraLife(const std::string& namePlace);
  void GetDoubleReward();

 private:
  // A completion that does nothing once this manager is gone.
  std::function<void(bool)> Completion(void (AddsManager::*fn)(bool));
  void Raise(DataSystem::GameEvent* e);
  void ReloadPlayScene();
  // Never reset, so the success interstitial opens at most once in this component's lifetime.
  bool InterstitialOnSuccessShown = false;
  // Place of the latest extra-life request, written by ShowRewardedAdExtraLife and read by
  // OnAddShown.
  std::string rewardedVideoPlayed;
};

}  // namespace QuilloManagers
