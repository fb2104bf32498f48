#pragma once
// The multiplier meter of a won level: a needle swings over a dial of multipliers, the
// player stops it once, and a rewarded video ("meterRW") pays the chosen multiple of the
// level's score into the level score and the pending extra reward. A failed or skipped
// video pays nothing; either way the coins then fly (or the play scene reloads when there
// is no coin effect).
//
// Editor wiring: scoreText, inGameScore, mainScore, extraScore, minAngle, maxAngle,
// multipliers (non-empty; maxAngle != minAngle), rotatingNeedle, needleSpeed, restart.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class TextBase;
}  // namespace engine
namespace DataSystem {
class IntValue;
class RestartScriptableObject;
}  // namespace DataSystem
namespace QuilloManagers {
class AddsManager;
}
class CoinEffectHandler;

class MeeterMultiplierWorker : public engine::Component {
 public:
  engine::TextBase* scoreText = nullptr;
  DataSystem::IntValue* inGameScore = nullptr;
  DataSystem::IntValue* mainScore = nullptr;
  DataSystem::IntValue* extraScore = nullptr;
  float minAngle = -60;
  float maxAngle = 60;
  std::vector<int> multipliers{2, 3, 5, 3, 2};
  engine::GameObject* rotatingNeedle = nullptr;
  float needleSpeed = 3;
  float zRotation = 0;
  DataSystem::RestartScriptableObject* restart = nullptr;
  QuilloManagers::AddsManager* addsManager = nullptr;
  int possibleScore = 0;
  int resultScore = 0;
  bool stop = false;
  bool readyToDisplayAdd = false;
  CoinEffectHandler* cefffHandler = nullptr;

  void OnEnable() override;
  void OnMultiplierChoosen();
  void OnAddFinished(bool success);

  // Dial index the preview shows at `angle` ((count - 1) scaling), and the index a stop at
  // `angle` chooses (count scaling, limited to the last entry).
  int PreviewIndex(float angle) const;
  int ResultIndex(float angle) const;

 private:
  engine::Routine Needle();
  engine::Routine ReloadLater();
  void Reload();
};
