/*
 * Drives the offer panel from opening to one of two exits. OnOpen announces the offer, opens the
 * native ad and activates the panel; after that OnClickResurgence or OnClickNoTanks closes the ad
 * and hides the panel again. The revive path does its closing inside the OpenAd callback, while
 * declining acts at once.
 */
#include "game/score/ExtraLifeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Tween.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"

namespace {
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Raise(DataSystem::GameEvent* e) {
  if (e) e->RaiseEmpty();
}
}  // namespace

void ExtraLifeHandler::OnEnable() {
  if (!noThanks) engine::Debug::LogError(gameObject().name() + ": ExtraLifeHandler has no noThanks");
  const bool challenge = GlobalDate::isChallengeMode;
  Show(normalTxt, !challenge);
  Show(normalTxt_2, !challenge);
  Show(challengeTxt, challenge);
  Show(challengeTxt_2, challenge);
}

bool ExtraLifeHandler::IsOpen() const { return gameObject().activeInHierarchy(); }

void ExtraLifeHandler::OnOpen() {
  Raise(OnExtraLifeOffered);
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenNativeAd(0);
  // Collapsed to zero width before the panel is activated, so the button is not seen until the
  // delayed tween widens it.
  if (noThanks) noThanks->transform().SetLocalScale({0, 1, 1});
  gameObject().SetActive(true);
  // The way out appears only after a moment, on unscaled time.
  if (noThanks)
    engine::Tweens::ScaleX(noThanks->transform(), 1, 0.1f).SetDelay(kDeclineDelay).SetUpdate(true);
}

void ExtraLifeHandler::OnClickResurgence() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (!ads) return;
  // The revive belongs to the request: it goes on even if this panel is gone meanwhile.
  engine::Ref<engine::GameObject> panel(&gameObject());
  // Copied into locals because the callback must not reach through this, which may be gone by
  // then.
  DataSystem::GameEvent* request = OnRewardedAddRequest;
  DataSystem::GameEvent* clicked = OnPlayerClickedRewardRW;
  ads->OpenAd(kPlacement, [panel, request, clicked] {
    if (NativeAdManger* m = NativeAdManger::Instance()) m->CloseNativeAd();
    if (request) request->RaiseString("extralife");
    if (panel) panel->SetActive(false);
    Raise(clicked);
  });
}

void ExtraLifeHandler::OnClickNoTanks() {
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->CloseNativeAd();
  Raise(OnGameFailed);
  Raise(OnExtraLifeDeclined);
  gameObject().SetActive(false);
}

void ExtraLifeHandler::SecondChanceTaken() {
  StopAllCoroutines();
  Raise(OnRewardedVideoClicked);
}
