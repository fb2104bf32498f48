#pragma once
// The level-end screens: the win screen (native ad, statistics, the passed-levels task
// counter, the double-reward button only with its video ready, the normal button that
// appears after 2.5 s, SUCCESS) and the fail screen (statistics, FAIL). The OPPO channels
// show their interstitial and more-games button when a screen opens; the others show it
// when the player leaves the screen.
//
// Editor wiring: doubleReward, normale, btnMoreGame, btnLoseMoreGame (the last two may
// be none).
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace DataSystem {
class BoolValue;
}

class BonusLevelWInScreenChecker : public engine::Component {
 public:
  static constexpr const char* kPassLevelKey = "Task_Type_PASS_LEVEL";
  static constexpr const char* kDoublePlacement = "level_win_mfzs";

  DataSystem::BoolValue* bonusLevelActive = nullptr;
  DataSystem::BoolValue* usingBonusWorld = nullptr;
  std::vector<engine::GameObject*> toDisable;
  std::vector<engine::GameObject*> toEnable;
  engine::GameObject* doubleReward = nullptr;
  engine::GameObject* normale = nullptr;
  engine::Button* btnMoreGame = nullptr;
  engine::Button* btnLoseMoreGame = nullptr;

  void Start() override;
  void OpenLevelWin();
  void CloseLevelWin();
  void OnClickNormal();
  void OnClickRestart();
  void OpenLevelFail();
  void OpenMoreGame();
  void ButtonCoolDown();
  void CheckBonusLevel() {}
  void CheckBonusLevelCUstom() {}

 private:
  engine::Routine CoolDown();
};
