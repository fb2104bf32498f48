/*
 * Runs the screens at a level's end and keeps buttons, ads, statistics and the global game state
 * in step. The two Open methods report the result and set the state; the click handlers for
 * leaving clear challenge mode and close the native ad. ButtonCoolDown hides the two win buttons
 * for a while through a coroutine, which CloseLevelWin can cancel. The ad manager may be absent,
 * so its calls are guarded and the rest still runs.
 */
#include "game/score/BonusLevelWInScreenChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"
#include "game/ads/ChannelAds.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"

namespace {
// Tolerates an unwired object, so callers need no check of their own.
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void BonusLevelWInScreenChecker::Start() {
  if (!doubleReward)
    engine::Debug::LogError(gameObject().name() + ": BonusLevelWInScreenChecker has no doubleReward");
  if (!normale) engine::Debug::LogError(gameObject().name() + ": BonusLevelWInScreenChecker has no normale");
}

void BonusLevelWInScreenChecker::OpenLevelWin() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (ads) {
    ads->OpenNativeAd(0);
    // The last argument is 1 here and 0 in OpenLevelFail, the only difference between the two
    // reports.
    ads->GameInfoTj(0, GlobalDate::requestedExtraLife ? 1 : 0, 1);
  }
  // A missing key counts as 0, so the first win stores 1. The count follows calls, not levels:
  // opening the screen twice adds two.
  engine::PlayerPrefs::SetInt(kPassLevelKey, engine::PlayerPrefs::GetInt(kPassLevelKey, 0) + 1);
  engine::PlayerPrefs::Save();
  // Also switches the button off when no video is ready, clearing what an earlier win may have
  // left visible.
  Show(doubleReward, ads && ads->IsAdReady(kDoublePlacement));
  if (normale) {
    // The plain claim appears only after a moment, on unscaled time.
    engine::Transform& t = normale->transform();
    // Zero width hides the button while it is already active. It is set before SetActive so the
    // button does not appear at full width first; the tween widens it to 1 after the delay.
    t.SetLocalScale({0, 1, 1});
    normale->SetActive(true);
    engine::Tweens::ScaleX(t, 1, 0.1f).SetDelay(2.5f).SetUpdate(true);
  }
  if (GlobalDate::IsOPPOChannel()) {
    if (ads) ads->OpenPlaqueAd("level_win", nullptr, true);
    if (btnMoreGame) btnMoreGame->gameObject().SetActive(true);
  }
  GlobalDate::gameState = GlobalDate::GameState::SUCCESS;
}

void BonusLevelWInScreenChecker::CloseLevelWin() {
  // A pending CoolDown would otherwise switch both buttons back on after the screen has closed.
  StopAllCoroutines();
  Show(doubleReward, false);
  Show(normale, false);
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->CloseNativeAd();
}

void BonusLevelWInScreenChecker::OnClickNormal() {
  if (!GlobalDate::IsOPPOChannel())
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPlaqueAd("level_win", nullptr, true);
  GlobalDate::isChallengeMode = false;
  CloseLevelWin();
}

void BonusLevelWInScreenChecker::OnClickRestart() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (!GlobalDate::IsOPPOChannel() && ads) ads->OpenPlaqueAd("level_fail", nullptr, true);
  GlobalDate::isChallengeMode = false;
  // Unlike OnClickNormal, this does not go through CloseLevelWin: the win buttons and running
  // coroutines are left alone.
  if (ads) ads->CloseNativeAd();
}

void BonusLevelWInScreenChecker::OpenLevelFail() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (GlobalDate::IsOPPOChannel()) {
    if (ads) ads->OpenPlaqueAd("level_fail", nullptr, true);
    if (btnLoseMoreGame) btnLoseMoreGame->gameObject().SetActive(true);
  }
  if (ads) {
    ads->OpenNativeAd(0);
    ads->GameInfoTj(0, GlobalDate::requestedExtraLife ? 1 : 0, 0);
  }
  GlobalDate::gameState = GlobalDate::GameState::FAIL;
}

void BonusLevelWInScreenChecker::OpenMoreGame() { ChannelAds::OpenMoreGames(); }

void BonusLevelWInScreenChecker::ButtonCoolDown() {
  GlobalDate::isChallengeMode = false;
  StartCoroutine(CoolDown());
}

engine::Routine BonusLevelWInScreenChecker::CoolDown() {
  Show(doubleReward, false);
  Show(normale, false);
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->CloseNativeAd();
  // The buttons return only if this wait finishes; CloseLevelWin during it ends the routine here.
  co_await engine::WaitForSeconds{2};
  Show(doubleReward, true);
  Show(normale, true);
}
