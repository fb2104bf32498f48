/*
 * Fills the cash-out window on opening and builds the address of its explanation page. Show hands
 * the close handler to the base class, refreshes the labels and closes the running ads; the close
 * button reopens some of them, depending on the game state. The explanation button sends a channel
 * parameter through DescHost to choose a host, then through DescUrl to add the path and the
 * application id.
 */
#include "game/redpacket/TixianWin.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/redpacket/HongbaoData.h"
#include "game/redpacket/HongbaoFloatTips.h"
#include "game/redpacket/PlatformUtil.h"

namespace HongbaoStarter {

void TixianWin::Awake() {
  const std::pair<const void*, const char*> fields[] = {{txtAmount, "txtAmount"},
                                                        {txtUserId, "txtUserId"},
                                                        {txtTixianJine, "txtTixianJine"},
                                                        {txtDesc, "txtDesc"},
                                                        {btnJine, "btnJine"}};
  for (const auto& [field, name] : fields)
    if (!field) engine::Debug::LogError(gameObject().name() + ": TixianWin." + name + " is not set");
}

void TixianWin::Show(std::function<void()> handler) {
  // The handler is moved into the base call and must not be used after it.
  HongbaoUI::Show(std::move(handler));
  if (txtAmount) txtAmount->SetText(engine::Format("{0:0.00}元", HongbaoData::inst().hongbaoAmount));
  if (txtUserId) txtUserId->SetText("用户ID：" + PlatformUtil::UserId());
  if (btnJine) btnJine->SetIsOn(true);
  if (txtTixianJine) txtTixianJine->SetText(engine::Format("{0:0.##}元", HongbaoData::TIXIAN_CASH));
  if (txtDesc) txtDesc->SetText(engine::Format("余额满{0:0.##}元即可提现", HongbaoData::TIXIAN_CASH));
  if (NativeAdManger* ads = NativeAdManger::Instance()) {
    ads->ClosePushView();
    ads->CloseNativeAd();
    ads->CloseBanner();
  }
}

void TixianWin::OnClick_ButtonClose() {
  // A second click on a closed window would otherwise call Hide again and reopen the ads.
  if (!IsShowing()) return;
  Hide(true);
  // Outside the menu the ads closed by Show stay closed; the native ad is not reopened in either
  // case.
  if (GlobalDate::gameState == GlobalDate::GameState::MENU)
    if (NativeAdManger* ads = NativeAdManger::Instance()) {
      ads->OpenPushView();
      ads->OpenBanner();
    }
}

void TixianWin::OnClick_ButtonSugg() { PlatformUtil::OpenFeedback(); }

void TixianWin::OnClick_ButtonDesc() {
  const std::string host = DescHost(PlatformUtil::GetGameParamValue(kDescHostParam, ""), kDefaultDescHost);
  PlatformUtil::OpenWebView(DescUrl(host, PlatformUtil::AppId()), "提现说明");
}

void TixianWin::OnClick_ButtonTixian() {
  HongbaoFloatTips::Show(engine::Format("余额不足{0:0.##}元", HongbaoData::TIXIAN_CASH), 2);
}

std::string TixianWin::DescHost(const std::string& paramValue, const std::string& fallback) {
  // An unset parameter is the ordinary case, so it takes the fallback without a warning.
  if (paramValue.empty()) return fallback;
  const bool web = paramValue.rfind("https://", 0) == 0 || paramValue.rfind("http://", 0) == 0;
  // The unsigned parameter matters: as a signed char, a UTF-8 byte above 0x7f would be negative
  // and count as a blank.
  const bool clean = std::none_of(paramValue.begin(), paramValue.end(),
                                  [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  // One trailing slash is dropped because kDescPath starts with its own. back() has a character to
  // read, since the prefix matched.
  if (web && clean)
    return paramValue.back() == '/' ? paramValue.substr(0, paramValue.size() - 1) : paramValue;
  engine::Debug::LogWarning(std::string("TixianWin: game parameter ") + kDescHostParam +
                            " is not an http(s) address; the studio's page is used");
  return fallback;
}

std::string TixianWin::DescUrl(const std::string& host, const std::string& appId) {
  std::string query;
  // Letters, digits and - _ . ~ pass unchanged; other bytes become %XX, so "a&b" turns into
  // "a%26b" and cannot start a second query parameter.
  for (unsigned char c : appId) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      query += static_cast<char>(c);
    } else {
      // Four bytes hold "%", two hex digits and the terminator; an unsigned char never needs a
      // third digit.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      query += hex;
    }
  }
  return host + kDescPath + "?appid=" + query;
}

}  // namespace HongbaoStarter
