#pragma once
// The extra-money button: shown while its video is ready; the video's reward raises the
// extra-money event.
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

 private:
  void ShowButton();
  engine::Ref<QuilloManagers::AddsManager> adsManager;
};
