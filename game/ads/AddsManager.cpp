/*
 * Connects ad requests to what the game does after them. Requests go out through PublisherAds, or
 * through NativeAdManger for the doubled reward, and their completions raise an assigned GameEvent
 * or, for some unwatched videos, reload the play scene. Completions that call back into this
 * component hold an engine::Ref and test it first, since the component may be destroyed while an
 * ad is open.
 */
#include "game/ads/AddsManager.h"

#include "game/ads/NativeAdManger.h"
#include "game/ads/PublisherAds.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/RestartScriptableObject.h"

namespace QuilloManagers {

// Taking a member pointer lets one wrapper serve every handler that receives the watched flag.
std::function<void(bool)> AddsManager::Completion(void (AddsManager::*fn)(bool)) {
  engine::Ref<AddsManager> self(this);
  return [self, fn](bool watched) {
    if (AddsManager* m = self.get()) (m->*fn)(watched);
  };
}

void AddsManager::Raise(DataSystem::GameEvent* e) {
  if (e) e->RaiseEmpty();
}

void AddsManager::ReloadPlayScene() {
  if (restartScene) restartScene->LoadScene(1);
}

void AddsManager::Start() {
  // The flag lives in an object outside this component, so a value left over from earlier is
  // cleared before anything here requests an ad.
  if (interstitialPlayRequested) interstitialPlayRequested->SetMyValue(false);
  ShowBanner();
  ShowCrossPromo();
}

void AddsManager::ShowBanner() { PublisherAds::ShowBanner(); }
void AddsManager::HideBanner() { PublisherAds::HideBanner(); }
void AddsManager::ShowCrossPromo() { PublisherAds::ShowCrossPromo(); }
void AddsManager::HideCrossPromo() { PublisherAds::HideCrossPromo(); }

void AddsManager::OnGameSuccess() {
  if (InterstitialOnSuccessShown) return;
  // Set before the ad opens, so a second success report, even one raised during the ad call, opens
  // nothing.
  InterstitialOnSuccessShown = true;
  // Must come before ShowInterstitial: a completion may run inside that call and clear the flag,
  // and setting it afterwards would leave it true.
  if (interstitialPlayRequested) interstitialPlayRequested->SetMyValue(true);
  ShowInterstitial();
}

void AddsManager::ShowInterstitial() {
  engine::Ref<AddsManager> self(this);
  PublisherAds::ShowInterstitial(
      [self] {
        if (self) self->InterstitialComplete();
      },
      true);
}

// Passes false where ShowInterstitial passes true, and does not raise interstitialPlayRequested
// beforehand; the completion is the same.
void AddsManager::ShowInterstitialOnRestart() {
  engine::Ref<AddsManager> self(this);
  PublisherAds::ShowInterstitial(
      [self] {
        if (self) self->InterstitialComplete();
      },
      false);
}

void AddsManager::InterstitialComplete() {
  if (interstitialPlayRequested) interstitialPlayRequested->SetMyValue(false);
}

void AddsManager::ShowRWGetExtraThrow() { Raise(OnGetExtraThrowPlayed); }
void AddsManager::ShowRWGetExtraMoney() { Raise(OnGetExtraMoneyPlayed); }

void AddsManager::GetExtraThrowVideoCompleted(bool value) {
  if (value)
    Raise(OnGetExtraThrowPlayed);
  else
    ReloadPlayScene();
}

void AddsManager::GetDoubleMoney(bool value) {
  if (value)
    Raise(OnDoubleMoneyPlayed);
  else
    ReloadPlayScene();
}

void AddsManager::FillUpKnifeUnlock(bool value) {
  if (!value) {
    ReloadPlayScene();
    return;
  }
  // This event belongs to the global holder, not to a field here; without a holder nothing is
  // raised.
  if (DataSystem::GlobalEventHolder* holder = DataSystem::GlobalEventHolder::_aInstance())
    Raise(holder->OnFillUpKnifePlayed);
}

void AddsManager::ShowRewardedAd(const std::string& addName) {
  void (AddsManager::*fn)(bool) = nullptr;
  if (addName == "extraife")
    fn = &AddsManager::OnAddShown;
  else if (addName == "ExtraThrow")
    fn = &AddsManager::GetExtraThrowVideoCompleted;
  else if (addName == "DoubleMoney")
    fn = &AddsManager::GetDoubleMoney;
  else if (addName == "fillup")
    fn = &AddsManager::FillUpKnifeUnlock;
  // An unrecognised name opens no ad and triggers no completion.
  if (!fn) return;
  PublisherAds::ShowRewarded(Completion(fn), addName);
}

// The caller's function is passed on without the Completion wrapper, so the caller must make sure
// it can still run after its own objects are gone.
void AddsManager::DirectShowADD(std::function<void(bool)> myMethod, const std::string& addName) {
  PublisherAds::ShowRewarded(std::move(myMethod), addName);
}

void AddsManager::ShowRewardedAdExtraLife(const std::string& namePlace) {
  // An unassigned switch counts as off. Nothing is called back in either case.
  if (!UseRewardVideo || !UseRewardVideo->MyValue()) return;
  // The completion receives only a bool, so the place is kept here for OnAddShown. It is stored
  // before the request because the completion may run inside it.
  rewardedVideoPlayed = namePlace;
  PublisherAds::ShowRewarded(Completion(&AddsManager::OnAddShown), namePlace);
}

void AddsManager::OnAddShown(bool value) {
  if (value) {
    OnRewardedVideoShown(rewardedVideoPlayed);
    return;
  }
  // Not watched: the reward follows all the same, a moment later.
  const std::string place = rewardedVideoPlayed;
  // The place was copied above, so a new request within the 0.2 seconds cannot change which reward
  // this one gives.
  engine::Ref<AddsManager> self(this);
  Invoke("OnAddShownLater", 0.2f, [self, place] {
    if (self) self->OnRewardedVideoShown(place);
  });
}

// The place is matched exactly, including case; other names raise nothing.
void AddsManager::OnRewardedVideoShown(const std::string& namePlace) {
  if (namePlace == "extralife")
    Raise(OnRestartRequested);
  else if (namePlace == "DoubleMoney")
    Raise(OnDoubleMoneyPlayed);
}

void AddsManager::GetDoubleReward() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (!ads) return;
  // The reward owns its event, so it is raised even if this manager's scene has gone.
  DataSystem::GameEvent* doubled = OnDoubleMoneyPlayed;
  ads->OpenAd("level_win_mfzs", [doubled] {
    if (doubled) doubled->RaiseEmpty();
  });
}

}  // namespace QuilloManagers
