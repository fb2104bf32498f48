#pragma once
// The run's switches and the level advance at the end of a won run.
#include "engine/core/Component.h"

namespace DataSystem {
class BoolValue;
class IntValue;
}  // namespace DataSystem

namespace QuilloManagers {

class GameManager : public engine::Component {
 public:
  DataSystem::BoolValue* GameStarted = nullptr;
  DataSystem::BoolValue* GameOver = nullptr;
  DataSystem::BoolValue* UseBonusLevel = nullptr;
  DataSystem::BoolValue* BonusLevelActive = nullptr;
  DataSystem::IntValue* currentBonusLevel = nullptr;
  DataSystem::IntValue* playerlevel = nullptr;
  DataSystem::IntValue* worldChangeInterval = nullptr;

  void Awake() override;
  void OnDisable() override;
  // After a bonus level the level stays and is remembered; otherwise it goes up by one.
  // Challenge runs leave it alone.
  void PlayerLevelControll();
};

}  // namespace QuilloManagers
