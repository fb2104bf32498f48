/*
 * Serves a tester's panel whose actions change global state directly: the coin value, the stored
 * preferences and the no-ads flag. SkipLevel, when its input is valid, and CleanUp also set the
 * time scale to 1 and close the panel.
 */
#include "game/diagnostics/GMPlanel.h"

#include <charconv>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"

void GMPlanel::Awake() {
  if (!mainScorec) engine::Debug::LogError("GMPlanel on " + gameObject().name() + ": mainScorec is not set");
  if (!level) engine::Debug::LogError("GMPlanel on " + gameObject().name() + ": level is not set");
}

void GMPlanel::OnEnable() {
  // Written only on opening, which is enough because SkipLevel closes the panel after flipping the
  // flag.
  if (noAdState) noAdState->SetText(std::string("noAd: ") + (GlobalDate::noAd ? "on" : "off"));
  if (NativeAdManger::IsInstantiated()) NativeAdManger::Instance()->ClosePushView();
}

void GMPlanel::OnDisable() {
  if (NativeAdManger::IsInstantiated()) NativeAdManger::Instance()->OpenPushView();
}

void GMPlanel::SkipLevel() {
  const std::string text = level ? level->text() : std::string();
  int32_t n = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The number is only a gate and is not used afterwards: "5" flips the flag, while "0", "-3" or
  // "5a" shows the tip and leaves the panel open.
  if (text.empty() || ec != std::errc() || p != text.data() + text.size() || n <= 0) {
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->PopTip(kLevelTip);
    return;
  }
  GlobalDate::noAd = !GlobalDate::noAd;
  engine::Time::SetTimeScale(1);
  gameObject().SetActive(false);
}

void GMPlanel::AddCoin() {
  if (mainScorec) mainScorec->SetMyValue(mainScorec->MyValue() + kCoinGift);
}

void GMPlanel::CleanUp() {
  engine::PlayerPrefs::DeleteAll();
  engine::Time::SetTimeScale(1);
  gameObject().SetActive(false);
}
