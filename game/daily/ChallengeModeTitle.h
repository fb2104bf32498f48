#pragma once
// The timer of a challenge run: 31 seconds of wall-clock time to reach a challenge score
// of 200; reaching it wins at once, running out kills the knife; a checkpoint revive gives
// 11 more seconds with the score kept. Does nothing outside challenge mode. The run is won
// at most once.
//
// Editor wiring: titlePanel, timeTxt, targetTxt, challengeScore, knc.
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

namespace engine {
class TextBase;
}
namespace DataSystem {
class IntValue;
}
class KnifeCollisionChecker;

class ChallengeModeTitle : public engine::Component {
 public:
  static constexpr double kRunSeconds = 31;
  static constexpr double kReviveSeconds = 11;

  engine::Ref<engine::GameObject> titlePanel;
  engine::TextBase* timeTxt = nullptr;
  engine::TextBase* targetTxt = nullptr;
  DataSystem::IntValue* challengeScore = nullptr;
  KnifeCollisionChecker* knc = nullptr;
  bool startChallenge = false;
  int targetNum = 200;
  engine::DateTime endTime = engine::DateTime::Now();

  void Awake() override;
  void Update();
  void Onopen();
  void AddChallengeTime();
  void PauseChallenge();

 private:
  void OnScoreChanged(int v);
  void ShowTime();
  void Win();
  engine::Subscription scoreListener_;
};
