#pragma once
// The knife's flight: the kick on each tap and, every physics step, the end-over-end spin
// that slows as the rotor's up axis turns toward the landing direction, so a rhythmic tap
// tends to land blade first. Also counts the level's centre-line targets for the cut share.
//
// Editor wiring: OnKnifeJump, OnLevelCutPercentage, ingameScore, rotor, myRigid, gameover,
// and the tuning fields below (content/ sets them; defaults are the class's own).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "engine/core/Vector.h"
#include "game/data/ITargetable.h"
#include "game/knife/IConveyable.h"
#include "game/knife/IStoppable.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
namespace DataSystem {
class GameEvent;
class IntValue;
class BoolValue;
}  // namespace DataSystem

class KnifeMover : public engine::Component, public IStoppable, public IConveyable {
 public:
  engine::ResponseList<> OnKnifeJump;
  DataSystem::GameEvent* OnLevelCutPercentage = nullptr;
  std::vector<ITargetable*> targets;
  int targetCount = 0;
  DataSystem::IntValue* ingameScore = nullptr;
  engine::Transform* rotor = nullptr;
  float maxRotationSpeed = 1;
  engine::Rigidbody* myRigid = nullptr;
  engine::Vector3 testCross{};
  // Stabilized rotation settings.
  float quaternionRotspeed = 0;
  float maxQuaternionRotSpeed = 5;
  float minQuaternionRotspeed = 1;
  float onCutQuaternionRotSpeed = 10;
  float quaternionAnglecounter = 0;
  float maxTaprotationAngletoAdd = 180;
  float slowDownAngle = 0;
  float rotationLerpSpeed = 0;
  float YRotation = 0;
  float jumpForce = 0;
  bool stoped = false;
  bool initCalled = false;
  bool cutting = false;
  bool totalStop = false;
  DataSystem::BoolValue* gameover = nullptr;
  bool stop = false;

  void Start() override;
  void FixedUpdate();

  void InitialKick();
  void Go() override;
  void Stop() override;
  void TotalStop() { totalStop = true; }
  void StartRotation() { rotationStarted = true; }
  void OnCutting();
  void CuttingOverContinueRotation();
  // Touch-library variant of the kick; the finger is not read.
  void TapRotate();
  void OnITargetReceive(ITargetable* trgt);
  void OnGameSuccess();
  void OnrestartRequest() { quaternionAnglecounter = 240; }
  void NotOnConveyorBeltAnyMore();
  engine::Transform* GetMyTransform() override;

  float AngleToAdd() const { return angleToAdd; }
  bool RotationStarted() const { return rotationStarted; }

 private:
  void Kick(float upwardFactor);

  float angleToAdd = 0;
  bool rotationStarted = false;
  bool ignoreContinueRotation = false;
};
