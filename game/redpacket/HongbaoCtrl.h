#pragma once
// Switches the red-packet feature for this user from the channel's answer and offers the
// new-user packet. The feature stays off until the channel answers; when it never does,
// nothing shows and the callback never runs.
#include <functional>
#include <string>

namespace HongbaoStarter {

class HongbaoCtrl {
 public:
  static constexpr const char* kSwitchParam = "hbsh";
  static constexpr int kConfigVersion = 2;

  static bool isEnable() { return isEnable_; }
  // Fetches the parameters, decides the switch, then shows the packet window to a player
  // who has not claimed it; `handlerBack` runs when that flow ends (at once if nothing shows).
  static void CheckShowHongbao(std::function<void()> handlerBack);
  // The cash-out window while the feature is on; otherwise `handlerBack` at once.
  static void ShowTixianWin(std::function<void()> handlerBack);

  // The switch as decided from an answer: the parameter when fetched, the buy-user id else.
  static bool Decide(bool fetched, const std::string& switchValue, const std::string& buyUserId);
  static void Reset() { isEnable_ = false; }

 private:
  static inline bool isEnable_ = false;
};

}  // namespace HongbaoStarter
