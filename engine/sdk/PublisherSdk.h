#pragma once
// The publisher SDK as the game calls it: the initialisation notice and the remote
// settings, banner, cross-promotion, interstitial and rewarded video. Answers arrive on the
// main thread, during a later frame's input phase, never inside the call that asked.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Delegate.h"

namespace engine::sdk {

class PublisherSdk {
 public:
  virtual ~PublisherSdk() = default;

  // Raised once, when the SDK has initialised (remote settings are then readable). A
  // subscriber that comes later can ask IsInitialized().
  Delegate<void()> onInitialized;
  virtual bool IsInitialized() const = 0;
  // The remote settings record as delivered: a JSON object whose keys are the record's
  // field names. An empty object when nothing was delivered (the game keeps its defaults).
  virtual nlohmann::json RemoteSettings() = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowCrossPromo() = 0;
  virtual void HideCrossPromo() = 0;
  // `done` (may be empty) runs once when the interstitial closes, or when none is shown.
  virtual void ShowInterstitial(std::function<void()> done, bool ignoreConditions) = 0;
  // `done` runs once with whether the video was watched to the end.
  virtual void ShowRewardedVideo(std::function<void(bool watched)> done, const std::string& tag) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
};

}  // namespace engine::sdk
