#pragma once
// Decides whether rewarded-ad buttons show (they always do), and marks the arrival at the
// main menu.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace DataSystem {
class GameEvent;
}

class CheckAddAvailability : public engine::Component {
 public:
  static CheckAddAvailability* _aInstance() { return aInstance_.get(); }

  engine::Ref<engine::GameObject> turnOnIfNoAddAvailable;
  engine::Ref<engine::GameObject> turnOffIfNoAddAvailable;
  engine::Ref<engine::GameObject> turnOffIfNoAddAvailable2;
  engine::Ref<engine::GameObject> turnOffIfAddAvailable;
  DataSystem::GameEvent* OnGameFail = nullptr;
  engine::Ref<engine::GameObject> winCanvas;
  bool testNoAdd = false;

  // The red-packet check run on arrival in the menu on "opposd" (HongbaoCtrl.CheckShowHongbao).
  static inline std::function<void()> checkShowHongbao;

  void Awake() override { aInstance_ = this; }
  bool IsRewardedVideoAvailable() { return true; }
  void CheckIfAddAvailable() {}
  // The menu has been reached: push view, banner, MENU state, then the menu-time offers.
  void OpenQnPush();

 private:
  static inline engine::Ref<CheckAddAvailability> aInstance_;
};
