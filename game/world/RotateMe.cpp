/*
 * Turns the object about an axis that Start derives from myDirection. Update handles continuous
 * turning and recentring, while finger events arrive through a subscription made in Start and
 * renewed by later enables. Continuous mode takes no finger input.
 */
#include "game/world/RotateMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

void RotateMe::Start() {
  started_ = true;
  // The axis is fixed here; changing myDirection later does not change it.
  switch (myDirection) {
    case Directions::X:
      rotationAxis = {1, 0, 0};
      break;
    case Directions::Y:
      rotationAxis = {0, 1, 0};
      break;
    case Directions::Z:
      rotationAxis = {0, 0, 1};
      break;
  }
  if (!rotateContinuously)
    Listen(engine::Input::Instance().onFingerUpdate, [this](const engine::Finger& f) { OnFingerUpdate(f); });
}

void RotateMe::OnEnable() {
  if (started_ && !rotateContinuously)
    Listen(engine::Input::Instance().onFingerUpdate, [this](const engine::Finger& f) { OnFingerUpdate(f); });
}

void RotateMe::Update() {
  // Until Start has run, rotationAxis still holds its default rather than the chosen direction.
  if (!started_) return;
  const float dt = engine::Time::deltaTime();
  if (rotateContinuously) {
    transform().Rotate(rotationAxis, dt * rotationSpeed);
  } else if (rotationRecenter) {
    // Recentring runs every frame, even during a drag, and a 0.02 s frame takes it 16 % of the way
    // back.
    transform().SetLocalRotation(
        engine::Quaternion::Lerp(transform().localRotation(), engine::Quaternion::identity(), dt * 8));
  }
}

void RotateMe::OnFingerUpdate(const engine::Finger& finger) {
  if (DualJoystic && !(finger.screenPosition.x > static_cast<float>(engine::Screen::width() / 2))) return;
  const engine::Vector2 d = finger.scaledDelta;
  float angle = d.x;
  // Turning about X follows vertical movement: a d.y of 10 turns by -10, or by 10 with invertAxis,
  // which has no effect on the other axes.
  if (myDirection == Directions::X) angle = invertAxis ? d.y : -d.y;
  transform().Rotate(rotationAxis, angle);
}
