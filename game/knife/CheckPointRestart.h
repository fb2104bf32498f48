#pragma once
// One per level: keeps the last checkpoint and answers the knife's death with a free
// restart there, an extra-life offer (first death with the ad ready), the restart after
// the offer was taken, or the failed run. A normal restart consumes the checkpoint.
//
// Editor wiring: useRewardAdds, OnGameFailed, gameOver, OnExtraLifeRequest,
// _challengeModeTitle (challenge timer, may be none).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace DataSystem {
class BoolValue;
class GameEvent;
}  // namespace DataSystem
class KnifeMover;

class CheckPointRestart : public engine::Component {
 public:
  DataSystem::BoolValue* useRewardAdds = nullptr;
  DataSystem::GameEvent* OnGameFailed = nullptr;
  DataSystem::BoolValue* gameOver = nullptr;
  DataSystem::GameEvent* OnExtraLifeRequest = nullptr;
  bool hasSave = false;
  // Gives a challenge run its extra time on a restart (the challenge timer sets it).
  std::function<void()> AddChallengeTime;
  // Whether the extra-life placement can be offered; the ad manager by default.
  std::function<bool()> extraLifeReady;

  void Start() override;
  void OnCheckPointReached(engine::Vector3 restartPosition);
  void RestartTOCheckPoint();
  void InvokedRestart();

  engine::Vector3 KnifePosition() const { return knifePosition; }
  bool Used() const { return used; }

 private:
  bool ExtraLifeReady() const;

  engine::Quaternion kniferRotation;
  engine::Vector3 knifePosition{};
  bool used = false;
  KnifeMover* mover = nullptr;
};
