#pragma once
// The debug-options panel: flips the feature switches the A/B tests normally set, applies
// whole presets of them and restarts the level, edits the level and world numbers, grants
// money and resets every saved value. The game freezes while the panel is open.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/flow/ToggleBoolHolder.h"

class ABTest;
namespace DataSystem {
class BoolValue;
class DataCenter;
class GameEvent;
class IntValue;
class RestartScriptableObject;
}  // namespace DataSystem
namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace GameLogic {

class DebugOptions : public engine::Component {
 public:
  static constexpr int32_t kMoneyGift = 100000;

  DataSystem::IntValue* mainScore = nullptr;
  DataSystem::IntValue* playerLevel = nullptr;
  DataSystem::BoolValue* useShop = nullptr;
  std::vector<ToggleBoolHolder> toglesBools;  // not used by code
  ABTest* BaseGame = nullptr;                 // the four tests are not used by code
  ABTest* Map = nullptr;
  ABTest* Bonus = nullptr;
  ABTest* Shop = nullptr;
  engine::InputField* inpt_playerLevel = nullptr;
  engine::InputField* inpt_curentWorld = nullptr;
  DataSystem::BoolValue* useBaseEnd = nullptr;
  DataSystem::BoolValue* useSpinningEnd = nullptr;
  DataSystem::BoolValue* useBaseEndDoubleMoney = nullptr;
  DataSystem::BoolValue* useEnemyObstacles = nullptr;
  DataSystem::BoolValue* useZonning = nullptr;
  DataSystem::BoolValue* useVerticality = nullptr;
  DataSystem::BoolValue* useExtraLifeRW = nullptr;
  DataSystem::BoolValue* useCustomLevel = nullptr;
  DataSystem::BoolValue* useCutPercentage = nullptr;
  DataSystem::BoolValue* useDiamonds = nullptr;
  DataSystem::BoolValue* useBonusLevel = nullptr;
  DataSystem::BoolValue* useCutMultiplier = nullptr;
  std::vector<engine::GameObject*> listtest;  // not used by code
  DataSystem::IntValue* currentWorld = nullptr;
  DataSystem::BoolValue* USEDEBUGPANNEL = nullptr;
  DataSystem::RestartScriptableObject* restart = nullptr;
  DataSystem::GameEvent* OnTrigerSave = nullptr;
  DataSystem::GameEvent* GameSuccess = nullptr;  // not used by code
  DataSystem::DataCenter* dataCntr = nullptr;
  engine::Toggle* debug = nullptr;  // not used by code
  bool subscribed = false;
  int32_t subCounter = 0;

  void Start() override;
  // A panel switched off while open (the debug switch went off) lets the game run again.
  void OnDisable() override;

  void DebugOppened();
  void DebugClosed();
  void OnGameInitialized() {}

  void UseShopHandler(bool value);
  void UseBaseEnd(bool value);
  void UseSpinWheelEnd(bool value);
  void UseBaseEndExtraMoney(bool value);
  void UseZonning(bool value);
  void UseCustomLevel(bool value);
  void UseVerticality(bool value);
  void UseEnemyObstacles(bool value);
  void UseExtraLifeRW(bool value);
  void UseCutPercentage(bool value);
  void UseDiamonds(bool value);
  void UseBonusLevel(bool value);
  void UseCutMultiplier(bool value);
  void UseDebug(bool value);

  void ABBaseGame();
  void ABShop();
  void ABBaseExtraMoney();
  void ABSpinnWheel();
  void ABEnemyObstacles();
  void ABCutPercentage();
  void ABCustomLevel();
  void ABDiamonds();
  void ABBonusLevel();
  void ABUseKitchenAndBedroom();
  void ABUseBaseKitchenAndBedroom();
  void ABUseCutMultiplier();
  void TotalReset();

  void SetAndRestart();
  void OnInputPlayerLevel();
  void GiveMoney();
  void OnInputCurentWorldChange();

  // A preset by its operation's name ("ABShop", "TotalReset", ...); false when unknown.
  bool ApplyPreset(const std::string& name);

  struct Preset;

 private:
  bool opened_ = false;
  void Apply(const Preset& p);
  static void Set(DataSystem::BoolValue* v, bool on);
};

}  // namespace GameLogic
