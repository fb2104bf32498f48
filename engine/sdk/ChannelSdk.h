#pragma once
// The channel SDK of the Android app channels, as four services: ad, core, pay and
// statistics. A service the channel lacks reads as null from ChannelSdk. Callbacks are
// held as values and run on the main thread during a later frame's input phase; each is
// delivered at most once.
#include <functional>
#include <map>
#include <string>

#include "engine/sdk/SdkTypes.h"

namespace engine::sdk {

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool IsAdReady(const std::string& placement) = 0;
  // Shows the placement. `onResult` (may be empty) runs exactly once when the ad ends (for
  // an interstitial: when it closes); NotReady when it could not be shown. Banners and
  // other lasting ads stay shown until CloseAd.
  virtual void OpenAd(const std::string& placement, AdCallback onResult = {}) = 0;
  // Stage control: whether a stage-controlled interstitial may open at `level` (1-based).
  virtual bool IsAdOpenInLevel(const std::string& placement, int level) = 0;
  // Native ("Ys") ads in a screen rectangle: at once, or as soon as the placement is ready.
  virtual void OpenYsAd(const std::string& placement, const AdRect& rect) = 0;
  virtual void OpenYsAdWhenReady(const std::string& placement, const AdRect& rect) = 0;
  virtual void CloseAd(const std::string& placement) = 0;
};

class CoreService {
 public:
  virtual ~CoreService() = default;
  // The app channel the game was installed from ("oppo", "vivo", "huawei", ...).
  virtual std::string ChannelName() = 0;
  // A custom switch by name; empty when the channel has none of that name.
  virtual std::string GetCustomSwitch(const std::string& name) = 0;
  // Game parameters: register the arrival handler, then ask for them. The handler runs
  // once per InitGameConfig with whether they were fetched; it may never run when the
  // channel does not answer.
  virtual void SetGameConfigCallback(std::function<void(bool fetched)> onArrived) = 0;
  virtual void InitGameConfig(int version) = 0;
  // A parameter's value; empty when absent or not fetched yet.
  virtual std::string GetGameConfig(const std::string& name) = 0;
  virtual std::string BuyUserId() = 0;
  virtual std::string UserId() = 0;
  virtual std::string AppId() = 0;
  virtual void OpenFeedback() = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenUserAgreement() = 0;
  virtual void OpenWebView(const std::string& url, const std::string& title) = 0;
};

class PayService {
 public:
  virtual ~PayService() = default;
  virtual bool HasExitDialog() = 0;
  virtual void OpenExitDialog() = 0;
  virtual void OpenMoreGames() = 0;
};

class StatisticsService {
 public:
  virtual ~StatisticsService() = default;
  virtual void CustomEvent(const std::string& name) = 0;
  virtual void CustomEvent(const std::string& name, const std::map<std::string, std::string>& attributes) = 0;
  // Levels are decimal strings; the score may be empty.
  virtual void LevelStart(const std::string& level) = 0;
  virtual void LevelFinish(const std::string& level, const std::string& score) = 0;
  virtual void LevelFail(const std::string& level, const std::string& score) = 0;
};

class ChannelSdk {
 public:
  virtual ~ChannelSdk() = default;
  virtual AdService* Ad() = 0;
  virtual CoreService* Core() = 0;
  virtual PayService* Pay() = 0;
  virtual StatisticsService* Statistics() = 0;
};

}  // namespace engine::sdk
