/*
 * Runs a reward offer: OnOpen keeps the caller's callback and shows the canvas, and both buttons
 * end in Close, which hides it and hands the callback back 0.3 s later. Control returns to the
 * caller in either case, so it can wait on that one callback. The reward itself is given only from
 * the ad's own callback.
 */
#include "game/knife/BigWeapon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/IntValue.h"
#include "game/knife/PlayerWeaponChanger.h"

void BigWeapon::Awake() {
  // The listeners hold a Ref and test it, so a click arriving after this component is destroyed
  // does nothing.
  engine::Ref<BigWeapon> self(this);
  if (btnGet) btnGet->onClick.AddPersistent([self] {
      if (self) self->OnClickGet();
    });
  if (btnNoThank) btnNoThank->onClick.AddPersistent([self] {
      if (self) self->NoThank();
    });
}

bool BigWeapon::IsOpen() const { return _canvas && _canvas->enabled(); }

void BigWeapon::OnOpen(std::function<void()> onClosed) {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (!ads || !ads->IsAdReady(kVideoPlacement)) {
    if (onClosed) onClosed();
    return;
  }
  ads->OpenPlaqueAd(kPlaquePlacement, nullptr, AdPlacements::StageControl(kPlaquePlacement));
  ads->ClosePushView();
  closeEvent = std::move(onClosed);
  if (shopIcon) {
    const auto picture = shopIcon(shopSelected ? shopSelected->MyValue() : 0);
    for (engine::Image* image : {icon, bigIcon})
      if (image && picture) image->SetTexture(picture);
  }
  if (btnNoThank) {
    // The way out appears only after a moment, on unscaled time.
    engine::Transform& t = btnNoThank->transform();
    // At zero width the button can't be seen; it reaches full width about 2.6 s after opening.
    t.SetLocalScale({0, 1, 1});
    engine::Tweens::ScaleX(t, 1, 0.1f).SetDelay(2.5f).SetUpdate(true);
  }
  if (_canvas) _canvas->SetEnabled(true);
}

void BigWeapon::OnClickGet() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (!ads) return;
  engine::Ref<BigWeapon> self(this);
  ads->OpenAd(kVideoPlacement, [self] {
    if (!self) return;
    if (self->_playerWeaponChanger) self->_playerWeaponChanger->BecomeBigWeapon();
    self->Close();
  });
}

void BigWeapon::Close() {
  if (_canvas) _canvas->SetEnabled(false);
  StartCoroutine(CloseAfterDelay());
}

engine::Routine BigWeapon::CloseAfterDelay() {
  co_await engine::WaitForSeconds{0.3f};
  // The callback runs once: a second close finds nothing to call.
  auto done = std::move(closeEvent);
  // Emptied before the call, so a callback that opens the offer again can store a new one without
  // losing it.
  closeEvent = nullptr;
  if (done) done();
}
