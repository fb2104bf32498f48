#pragma once
// A prop that moves: constantly (along its forward axis through its body, back and forth
// on its local axis, or in a straight line) or by finger drags (a drag steers it, a swipe
// slides it sideways). A stick of the knife stops it; the next tap lets it go again.
//
// Editor wiring: myRigidBody (only with useRigidBody), the switches and speeds.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "game/knife/IStoppable.h"

namespace engine {
class Rigidbody;
struct Finger;
}  // namespace engine

class MoveMe : public engine::Component, public IStoppable {
 public:
  engine::Rigidbody* myRigidBody = nullptr;
  float movementSpeed = 1;
  bool ManualStart = false;
  bool DualJoystic = false;
  bool useRigidBody = false;
  bool constantMovement = true;
  bool repetitive = false;
  bool swipeMovement = false;
  float swipeSensitivity = 0.01f;
  engine::Vector3 movementAxis{1, 0, 0};
  float minMaxRepetitive = 1;
  float swipeDeltaScaled = 0;
  float xSwipeMovement = 0;

  void Start() override;
  void OnEnable() override;
  void Update();

  // Starts the constant movement of a ManualStart mover.
  void StartScript() { running_ = true; }
  void MoveHandler(const engine::Finger& finger);
  virtual void Move(const engine::Finger& finger);
  virtual void SwipeMove(const engine::Finger& finger);
  void Stop() override { stop = true; }
  void Go() override { stop = false; }
  bool stopped() const { return stop; }
  bool movingBack() const { return changeDirection; }

 private:
  void Subscribe();
  bool changeDirection = false;
  bool stop = false;
  bool running_ = false;
  bool started_ = false;
};
