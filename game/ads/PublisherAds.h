#pragma once
// The game's side of the publisher SDK: its initialisation notice and remote settings, and
// the banner, cross-promotion, interstitial and rewarded video that AddsManager drives.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Delegate.h"

class PublisherAds {
 public:
  // Subscribes to the notice that the SDK finished initialising.
  static engine::Subscription OnInitialized(std::function<void()> handler);
  static bool IsInitialized();
  // The remote settings as the SDK holds them; an empty object when it has none.
  static nlohmann::json RemoteSettings();

  static void ShowBanner();
  static void HideBanner();
  static void ShowCrossPromo();
  static void HideCrossPromo();
  static void ShowInterstitial(std::function<void()> onCompleted, bool ignoreConditions);
  static void ShowRewarded(std::function<void(bool watched)> onCompleted, const std::string& tag);
  static bool IsRewardedAvailable();
};
