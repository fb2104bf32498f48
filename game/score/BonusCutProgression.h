#pragma once
// The bonus level's progress bar: every bonus cut moves it on, and the cut that reaches
// the target wins the bonus level (one OnGameSuccess). Leaving the level resets the count.
//
// Editor wiring: bonus_targetCutAmount (> 0), bonusCutProgression, percentage, fillImage;
// OnTargetCut answers the cut event of the bonus level.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class TextBase;
}  // namespace engine
namespace DataSystem {
class IntValue;
}

class BonusCutProgression : public engine::Component {
 public:
  int bonus_targetCutAmount = 20;
  DataSystem::IntValue* bonusCutProgression = nullptr;
  engine::TextBase* percentage = nullptr;
  engine::Image* fillImage = nullptr;
  bool done = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnTargetCut(engine::Vector3 position);
};
