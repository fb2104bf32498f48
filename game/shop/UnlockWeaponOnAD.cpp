/*
 * Offers one random unowned item in exchange for watching a video, then hands control back to
 * whoever opened the offer. Opening either calls the callback at once or stores it in closeEvent
 * and shows the canvas. Both buttons end in Close, which starts the delayed routine that finally
 * runs the callback. The connected_ flag marks an offer in progress and gates the buttons and the
 * closing.
 */
#include "game/shop/UnlockWeaponOnAD.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/UnlockedItemsScriptableObject.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/ShopData.h"

namespace ShopUI {

void UnlockWeaponOnAD::Awake() {
  const std::string& n = gameObject().name();
  if (!_shopData) engine::Debug::LogError("UnlockWeaponOnAD on '" + n + "': _shopData is not set");
  if (!_unlockedItems) engine::Debug::LogError("UnlockWeaponOnAD on '" + n + "': _unlockedItems is not set");
  // The handlers hold a Ref and test it, so a click that arrives after this component is gone does
  // nothing.
  engine::Ref<UnlockWeaponOnAD> self(this);
  // The buttons answer only while an offer is shown (connected).
  if (btnGet)
    btnGet->onClick.AddPersistent([self] {
      if (self && self->connected_) self->OnClickGet();
    });
  if (btnNoThank)
    btnNoThank->onClick.AddPersistent([self] {
      if (self && self->connected_) self->NoThank();
    });
}

bool UnlockWeaponOnAD::IsOpen() const { return _canvas && _canvas->enabled(); }

std::vector<ShopItem*> UnlockWeaponOnAD::GetLockWeapon() const {
  std::vector<ShopItem*> out;
  if (!_shopData) return out;
  for (PageScriptableObject* page : _shopData->myPages)
    for (ShopItem& item : page->myItems) {
      if (item.ID == 0 || item.ID == 3) continue;
      if (_unlockedItems && _unlockedItems->Contains(item.ID)) continue;
      // These pointers refer to the pages' own items, not copies, so they hold only while the
      // pages keep those items in place.
      out.push_back(&item);
    }
  return out;
}

void UnlockWeaponOnAD::OnOpen(std::function<void()> onClosed) {
  curUnlockId = -1;
  lockItems = GetLockWeapon();
  NativeAdManger* ads = NativeAdManger::Instance();
  if (!ads || !ads->IsAdReady(kVideoPlacement) || lockItems.empty()) {
    if (onClosed) onClosed();
    return;
  }
  ads->OpenPlaqueAd(kPlaquePlacement, nullptr, false);
  unlockItem = lockItems[engine::Random::Range(0, static_cast<int>(lockItems.size()))];
  curUnlockId = unlockItem->ID;
  if (icon) {
    if (auto picture = unlockItem->myIcon())
      icon->SetTexture(picture);
    else if (unlockItem->icon)
      icon->SetSprite(unlockItem->icon);
  }
  ads->ClosePushView();
  closeEvent = std::move(onClosed);
  connected_ = true;
  if (btnNoThank) {
    engine::Transform& t = btnNoThank->transform();
    t.SetLocalScale({0, 1, 1});
    engine::Tweens::ScaleX(t, 1, 0.1f).SetDelay(2.5f).SetUpdate(true);
  }
  if (_canvas) _canvas->SetEnabled(true);
}

void UnlockWeaponOnAD::OnClickGet() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (!ads) return;
  engine::Ref<UnlockWeaponOnAD> self(this);
  // The component may be destroyed before the ad answers, hence the Ref test before any member is
  // touched.
  ads->OpenAd(kVideoPlacement, [self] {
    if (!self) return;
    if (self->_shopData && self->curUnlockId >= 0) {
      self->_shopData->UnlockOnboardingKnife(self->curUnlockId);
      if (self->unlockItem) self->unlockItem->Unlock();
    }
    self->Close();
  });
}

void UnlockWeaponOnAD::Close() {
  // Clearing the flag first makes a second call return here, so the closing routine is started
  // once per offer.
  if (!connected_) return;
  connected_ = false;
  if (_canvas) _canvas->SetEnabled(false);
  StartCoroutine(CloseAfterDelay());
}

engine::Routine UnlockWeaponOnAD::CloseAfterDelay() {
  co_await engine::WaitForSeconds{0.3f};
  // The callback is taken out and the member emptied before the call, so a callback that opens a
  // new offer can store its own closeEvent without it being wiped afterwards.
  auto done = std::move(closeEvent);
  closeEvent = nullptr;
  if (done) done();
}

}  // namespace ShopUI
