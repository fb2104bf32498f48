#pragma once
// Loads the next scene after a level: the game scene, or the map scene every fifth level
// and after a bonus level while the map test passes (at most once per level number), then
// raises the save event.
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"

class ABTest;

namespace DataSystem {

class RestartScriptableObject : public engine::Asset {
 public:
  static constexpr int kGameScene = 1;
  static constexpr int kMapScene = 2;

  IntValue* playerLevel = nullptr;
  ABTest* MapAbTest = nullptr;
  BoolValue* bonusLevelActive = nullptr;
  ABTest* useBonusLevel = nullptr;
  IntValue* lastMapLevel = nullptr;
  IntValue* lastBonusLevel = nullptr;
  GameEvent* OnTriggerSave = nullptr;

  void LoadScene(int index);
  void LoadPlayScene();
  void LoadSceneAditive(int index);
  // The scene LoadScene would load, updating lastMapLevel when it picks the map.
  int ChooseScene(int index);

 private:
  void RaiseSave();
};

}  // namespace DataSystem
