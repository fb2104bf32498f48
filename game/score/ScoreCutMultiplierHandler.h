#pragma once
// The cut streak: quick cuts fill an arc and raise the worth of a cut from 1X step by step;
// at the top a fever holds 5X for a while, then the streak falls back to nothing. The
// streak routine starts with the first cut and runs every second frame for as long as the
// component lives; it freezes while the run is over.
//
// Editor wiring: scoreMultiplier_txt, scoreCutMultiplier (the score manager's multiplier
// when a streak should raise each cut's worth), gameOver, X5Reached, fillUpBar,
// feverColor, normalColor, useCutScoreMultiplier; OnTargetCut answers every scored cut.
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class TextBase;
}  // namespace engine
namespace DataSystem {
class BoolValue;
class IntValue;
}  // namespace DataSystem

class ScoreCutMultiplierHandler : public engine::Component {
 public:
  engine::TextBase* scoreMultiplier_txt = nullptr;
  DataSystem::IntValue* scoreCutMultiplier = nullptr;
  DataSystem::BoolValue* gameOver = nullptr;
  DataSystem::BoolValue* X5Reached = nullptr;
  engine::Image* fillUpBar = nullptr;
  std::function<float(float)> cutMultiplierFillCurve = [](float t) { return t; };
  engine::Color feverColor{1.0f, 0.35f, 0.15f, 1};
  engine::Color normalColor{1.0f, 0.8f, 0.2f, 1};
  // Seconds of cutting to 5x multiplier.
  float cutTreshold = 5;
  float counter = 0;
  // Every cut increments by this much time.
  float cutIncrement = 0.2f;
  float reductionSpeed = 0.1f;
  // End of the fill arc.
  float arcEnd = 0.75f;
  bool cutWorkerWorking = false;
  bool maxReached = false;
  DataSystem::BoolValue* useCutScoreMultiplier = nullptr;
  float x5FeverTimer = 5;
  float x5FeverCounter = 0;
  // Limited to 1..3.
  float x5FeverSpeedDecrease = 1.1f;

  void OnTargetCut(engine::Vector3 position);
  // One pass of the streak routine's body with time step dt (tests drive it directly).
  void Step(float dt);

 private:
  engine::Routine CutWorker();
  void ShowMultiplier(int value);
};
