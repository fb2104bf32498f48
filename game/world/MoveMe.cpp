/*
 * Moves its object in one of two modes: Update drives it frame by frame when constantMovement is
 * set, and finger events drive it otherwise. Start and OnEnable share Subscribe, which picks the
 * swipe or the drag handler. The flags running_ and stop are separate gates on Update: the first
 * waits for StartScript, the second can be toggled at will, and both must allow movement. The
 * finger handlers read neither.
 */
#include "game/world/MoveMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"

void MoveMe::Start() {
  started_ = true;
  if (useRigidBody && !myRigidBody)
    engine::Debug::LogError("MoveMe on " + gameObject().name() + ": myRigidBody is not set");
  if (constantMovement) {
    // A ManualStart mover stays idle here until StartScript sets running_.
    running_ = !ManualStart;
    return;
  }
  Subscribe();
}

void MoveMe::OnEnable() {
  // Finger listening is dropped on disable; an enable after the start takes it up again.
  if (started_ && !constantMovement) Subscribe();
}

void MoveMe::Subscribe() {
  auto& input = engine::Input::Instance();
  if (swipeMovement)
    Listen(input.onFingerUpdate, [this](const engine::Finger& f) { SwipeMove(f); });
  else
    Listen(input.onFingerUpdate, [this](const engine::Finger& f) { MoveHandler(f); });
}

void MoveMe::Update() {
  if (!constantMovement || !running_ || stop) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& t = transform();
  if (useRigidBody) {
    if (myRigidBody) myRigidBody->SetVelocity(t.forward() * movementSpeed);
  } else if (repetitive) {
    // The sense turns on local x whatever the axis: the travel is authored along x.
    if (!changeDirection) {
      // With axis (1, 0, 0) and minMaxRepetitive 1, the prop first travels toward x = -1, then
      // turns toward +1. The limit is tested after the step, so it may overshoot by part of one
      // frame's travel.
      t.SetLocalPosition(t.localPosition() - movementAxis * movementSpeed * dt);
      if (t.localPosition().x <= -minMaxRepetitive) changeDirection = true;
    } else {
      t.SetLocalPosition(t.localPosition() + movementAxis * movementSpeed * dt);
      if (t.localPosition().x >= minMaxRepetitive) changeDirection = false;
    }
  } else {
    t.SetPosition(t.position() + movementAxis * dt * movementSpeed);
  }
}

void MoveMe::MoveHandler(const engine::Finger& finger) {
  // The half width is an integer division: on a 1081 wide screen the limit is 540, and a finger at
  // exactly 540 is ignored.
  if (DualJoystic && !(finger.screenPosition.x < static_cast<float>(engine::Screen::width() / 2))) return;
  Move(finger);
}

void MoveMe::Move(const engine::Finger& finger) {
  const engine::Vector2 drag = finger.scaledDragDelta;
  engine::Transform& t = transform();
  engine::Vector3 direction = t.forward() * drag.y + t.right() * drag.x;
  direction = engine::Vector3::ProjectOnPlane(direction, t.up());
  direction.z = 0;
  if (useRigidBody) {
    if (myRigidBody) myRigidBody->SetVelocity(direction * movementSpeed);
  } else {
    // The drag gives a target position in the parent's space, not a step, so a zero drag eases the
    // prop back to the parent's origin. A 0.02 s frame covers a tenth of the remaining way.
    t.SetLocalPosition(
        engine::Vector3::Lerp(t.localPosition(), direction * movementSpeed, engine::Time::deltaTime() * 5));
  }
}

void MoveMe::SwipeMove(const engine::Finger& finger) {
  const float dx = finger.scaledDelta.x;
  // The sum persists between swipes, so a new one continues from the last offset: 200 units at
  // 0.01 add 2. With a rigid body only the two swipe values change.
  xSwipeMovement += dx * swipeSensitivity;
  swipeDeltaScaled = dx;
  if (!useRigidBody) transform().SetLocalPosition({xSwipeMovement, 0, 0});
}
