/*
 * Presents the new-user packet and pays it into the saved balance. Show closes the push view,
 * native ad and banner; a claim updates HongbaoData, hides this window and opens the cash-out
 * window.
 */
#include "game/redpacket/HongbaoWin.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/redpacket/HongbaoData.h"
#include "game/redpacket/HongbaoUIs.h"
#include "game/redpacket/TixianWin.h"

namespace HongbaoStarter {

void HongbaoWin::Awake() {
  if (!txtAmount) engine::Debug::LogError(gameObject().name() + ": HongbaoWin.txtAmount is not set");
}

void HongbaoWin::Show(std::function<void()> handler) {
  HongbaoUI::Show(std::move(handler));
  if (txtAmount) txtAmount->SetText(engine::Format("{0:0.00}元", HongbaoData::NEW_USER_HONGBAO));
  if (NativeAdManger* ads = NativeAdManger::Instance()) {
    ads->ClosePushView();
    ads->CloseNativeAd();
    ads->CloseBanner();
  }
}

void HongbaoWin::OnClick_ButtonClaim() {
  // Claiming hides the window, so a repeated click ends here.
  if (!IsShowing()) return;
  // The push view and banner come back only in the menu.
  if (GlobalDate::gameState == GlobalDate::GameState::MENU)
    if (NativeAdManger* ads = NativeAdManger::Instance()) {
      ads->OpenPushView();
      ads->OpenBanner();
    }
  HongbaoData& data = HongbaoData::inst();
  // The packet is paid once per player, whatever reopened this window.
  if (!data.gotNewUserHongbao) {
    data.hongbaoAmount += HongbaoData::NEW_USER_HONGBAO;
    data.gotNewUserHongbao = true;
    data.Save();
  }
  // The callback is taken out first and Hide is told not to run it, because the flow ends with the
  // cash-out window, which receives it.
  auto handler = std::move(handlerBack);
  handlerBack = nullptr;
  Hide(false);
  if (HongbaoUIs* overlay = HongbaoUIs::inst()) overlay->Show<TixianWin>(std::move(handler));
}

}  // namespace HongbaoStarter
