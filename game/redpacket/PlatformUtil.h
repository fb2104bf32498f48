#pragma once
// The channel's game parameters for the red-packet feature. A read before the parameters
// arrived answers its default and caches nothing; after arrival each key is read from the
// channel once and cached, an empty answer caching the default instead.
#include <functional>
#include <map>
#include <string>

namespace HongbaoStarter {

class PlatformUtil {
 public:
  static bool IsGameParamsGot() { return isGameParamsGot_; }
  static const std::map<std::string, std::string>& GameConfigs() { return gameConfigs_; }

  // Asks the channel for its parameters; `callback` runs with whether they were fetched
  // when the channel answers (never, when it does not).
  static void GetGameConfigs(std::function<void(bool)> callback, int version);
  static std::string GetGameParamValue(const std::string& key, const std::string& defValue);

  // The channel's other answers the feature shows; empty without a core service.
  static std::string BuyUserId();
  static std::string UserId();
  static std::string AppId();
  static void OpenFeedback();
  static void OpenWebView(const std::string& url, const std::string& title);

  // Back to the state before any request (tests, a fresh process).
  static void Reset();

 private:
  static void OnGameConfigArrived(bool fetched);
  static inline bool isGameParamsGot_ = false;
  static inline std::function<void(bool)> pending_;
  static inline std::map<std::string, std::string> gameConfigs_;
};

}  // namespace HongbaoStarter
