#pragma once
// The extra-money button: shown while its video is ready; the video's reward raises the
// extra-money event and sets the level's extra reward. The reward belongs to the request:
// it is granted once when the video completes, whatever is active or loaded by then. While
// a video is pending the button opens no second one.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace DataSystem {
class IntValue;
}
namespace QuilloManagers {
class AddsManager;
}

class GetExtraMoneyRW : public engine::Component {
 public:
  engine::Ref<engine::GameObject> moneyButtonHolder;
  DataSystem::IntValue* mainScore = nullptr;
  DataSystem::IntValue* extraScoreValue = nullptr;
  bool testAvailability = false;

  void Start() override;
  void OnEnable() override;
  void GetExtraMoney();
  void ExtraMoneyRarned();
  bool pending() const { return pending_; }

 private:
  static void Earn(DataSystem::IntValue* extraScore);
  void ShowButton();
  bool pending_ = false;
  engine::Ref<QuilloManagers::AddsManager> adsManager;
};
